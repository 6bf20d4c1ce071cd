-- Writes any value as indented text with sorted keys, for debugging: print(tablePrinter(value)).

local INDENT = "  "

local function sortedKeys(value)
    local keys = {}
    for key in pairs(value) do
        keys[#keys + 1] = key
    end
    table.sort(keys, function(a, b)
        if type(a) ~= type(b) then
            return type(a) < type(b)
        elseif type(a) == "number" then
            return a < b
        end
        return tostring(a) < tostring(b)
    end)
    return keys
end

local function describe(value, indent, enclosing)
    if type(value) == "string" then
        return ("%q"):format(value)
    elseif type(value) ~= "table" then
        return tostring(value)
    elseif enclosing[value] then
        return "<cycle>"
    elseif next(value) == nil then
        return "{}"
    end

    enclosing[value] = true
    local lines, inner = {}, indent .. INDENT
    for i, key in ipairs(sortedKeys(value)) do
        lines[i] = inner .. tostring(key) .. " = " .. describe(value[key], inner, enclosing)
    end
    enclosing[value] = nil
    return "{\n" .. table.concat(lines, ",\n") .. "\n" .. indent .. "}"
end

return function(value)
    return describe(value, "", {})
end
