-- JSON on one line. A table whose keys are 1 to n is a list (so is an empty one); any other is an object with
-- text keys. Null is read as an absent value. Bytes above 127 pass through both ways unchanged.

local json = {}

local MAX_DEPTH = 64

local ESCAPES = { ['"'] = '\\"', ["\\"] = "\\\\", ["\n"] = "\\n", ["\r"] = "\\r", ["\t"] = "\\t" }
local UNESCAPES = { ['"'] = '"', ["\\"] = "\\", ["/"] = "/", b = "\b", f = "\f", n = "\n", r = "\r", t = "\t" }

local function escape(character)
    return ESCAPES[character] or ("\\u%04x"):format(character:byte())
end

local function quote(text)
    return '"' .. text:gsub('[%c"\\]', escape) .. '"'
end

local function isList(value)
    local count = 0
    for _ in pairs(value) do
        count = count + 1
        if value[count] == nil then
            return false
        end
    end
    return true
end

local encode

local function encodeTable(value, depth)
    assert(depth <= MAX_DEPTH, "JSON: nested too deeply")
    local parts = {}
    if isList(value) then
        for i, element in ipairs(value) do
            parts[i] = encode(element, depth + 1)
        end
        return "[" .. table.concat(parts, ",") .. "]"
    end
    for key, element in pairs(value) do
        assert(type(key) == "string", "JSON: the keys of an object must be texts")
        parts[#parts + 1] = quote(key) .. ":" .. encode(element, depth + 1)
    end
    return "{" .. table.concat(parts, ",") .. "}"
end

function encode(value, depth)
    local kind = type(value)
    if kind == "string" then
        return quote(value)
    elseif kind == "number" then
        assert(math.abs(value) < math.huge, "JSON: not a finite number")
        return ("%.17g"):format(value)
    elseif kind == "table" then
        return encodeTable(value, depth)
    elseif kind == "boolean" then
        return tostring(value)
    end
    assert(value == nil, "JSON: cannot write a " .. kind)
    return "null"
end

function json.encode(value)
    return encode(value, 1)
end

-- Every reader below takes the text and a position, and returns a value and the position after it.

local function fail(expected, position)
    error(("JSON: expected %s at byte %d"):format(expected, position), 0)
end

-- The next character that is not white space ("" at the end), and the position after it.
local function readMark(text, position)
    return text:match("^[ \t\r\n]*(.?)()", position)
end

local function toUtf8(code)
    if code < 0x80 then
        return string.char(code)
    end
    local tail, room = "", 0x40
    repeat
        tail = string.char(0x80 + code % 0x40) .. tail
        code, room = math.floor(code / 0x40), room / 2
    until code < room
    return string.char(0x100 - 2 * room + code) .. tail
end

local function readEscape(text, position)
    local character = UNESCAPES[text:sub(position, position)]
    if character then
        return character, position + 1
    end
    local high, low = text:match("^u([dD][89abAB]%x%x)\\u([dD][c-fC-F]%x%x)", position)
    if high then
        return toUtf8(0x10000 + (tonumber(high, 16) - 0xD800) * 0x400 + tonumber(low, 16) - 0xDC00), position + 11
    end
    local digits = text:match("^u(%x%x%x%x)", position) or fail("an escape", position)
    return toUtf8(tonumber(digits, 16)), position + 5
end

local function readString(text, position)
    local result = ""
    while true do
        local run, stop, after = text:match('^([^"\\]*)(.?)()', position)
        if stop == '"' then
            return result .. run, after
        elseif stop == "" then
            fail("a closing quote", after)
        end
        local character
        character, position = readEscape(text, after)
        result = result .. run .. character
    end
end

local function readWord(text, position)
    local word, after = text:match("^([%w.+-]*)()", position)
    if word == "null" then
        return nil, after
    elseif word == "true" or word == "false" then
        return word == "true", after
    end
    return word:find("^-?%d[%d.eE+-]*$") and tonumber(word) or fail("a value", position), after
end

local readValue

local function readKey(text, position)
    local mark, after = readMark(text, position)
    if mark ~= '"' then
        fail("a key", position)
    end
    local key, afterKey = readString(text, after)
    mark, after = readMark(text, afterKey)
    if mark ~= ":" then
        fail("a colon", afterKey)
    end
    return key, after
end

local function readTable(text, position, closer, depth)
    assert(depth <= MAX_DEPTH, "JSON: nested too deeply")
    local result, key = {}, 0
    local mark, after = readMark(text, position)
    if mark == closer then
        return result, after
    end
    repeat
        if closer == "}" then
            key, position = readKey(text, position)
        else
            key = key + 1
        end
        result[key], position = readValue(text, position, depth + 1)
        mark, position = readMark(text, position)
    until mark ~= ","
    if mark ~= closer then
        fail(closer, position - 1)
    end
    return result, position
end

function readValue(text, position, depth)
    local mark, after = readMark(text, position)
    if mark == '"' then
        return readString(text, after)
    elseif mark == "{" then
        return readTable(text, after, "}", depth)
    elseif mark == "[" then
        return readTable(text, after, "]", depth)
    end
    return readWord(text, after - #mark)
end

function json.decode(text)
    local value, position = readValue(text, 1, 1)
    if readMark(text, position) ~= "" then
        fail("the end", position)
    end
    return value
end

return json
