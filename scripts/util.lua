-- What every rules and opponent script needs: list helpers, the reporting of rules errors, and card names.
--
-- Cards are numbered 0 to 51: spades, hearts, diamonds, clubs, and in each suit ace, 2 to 10, jack, queen, king.
-- A name is the value followed by the suit letter, as in "qs" and "10h".

local util = {
    SEAT_COUNT = 4,
    SUIT_SIZE = 13,
    DECK_SIZE = 52,
    HAND_SIZE = 13,
    PASS_SIZE = 3,
    -- Every heart and the queen of spades.
    MOON_POINTS = 26,
    HIDDEN_CARD = "XX",
}

local SUITS = { [0] = "s", "h", "d", "c" }
local VALUES = { [0] = "a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k" }
local QUEEN_POINTS, JACK_POINTS = 13, -10
local SHORTEST_DELAY = 0.3

local softErrors = true

function util.shuffle(list)
    for i = #list, 2, -1 do
        local j = math.random(i)
        list[i], list[j] = list[j], list[i]
    end
end

function util.splitString(line)
    local words = {}
    for word in line:gmatch("%S+") do
        words[#words + 1] = word
    end
    return words
end

function util.stringify(values, showKeys)
    local text = "{ "
    for key, value in pairs(values) do
        if showKeys ~= false then
            text = text .. tostring(key) .. " = "
        end
        text = text .. (type(value) == "table" and util.stringify(value) or tostring(value)) .. ", "
    end
    return text .. "}"
end

function util.indexOf(list, value)
    for i = 1, #list do
        if list[i] == value then
            return i
        end
    end
    return -1
end

function util.contains(list, value)
    return util.indexOf(list, value) > 0
end

function util.removeValue(list, value)
    local position = util.indexOf(list, value)
    if position > 0 then
        table.remove(list, position)
    end
    return position > 0
end

function util.invertTable(values)
    local inverted = {}
    for key, value in pairs(values) do
        inverted[value] = key
    end
    return inverted
end

function util.map(list, convert)
    local converted = {}
    for i = 1, #list do
        converted[i] = convert(list[i])
    end
    return converted
end

function util.filter(list, keep)
    local kept = {}
    for i = 1, #list do
        if keep(list[i]) then
            kept[#kept + 1] = list[i]
        end
    end
    return kept
end

-- A copy of the list, lowest key first.
function util.sortedBy(list, keyOf)
    local sorted = { table.unpack(list) }
    table.sort(sorted, function(a, b) return keyOf(a) < keyOf(b) end)
    return sorted
end

-- The seat that many places to the left.
function util.seatAfter(seat, places)
    return (seat - 1 + places) % util.SEAT_COUNT + 1
end

function util.randDelay()
    return SHORTEST_DELAY + math.random()
end

function util.time()
    return os.time()
end

function util.softErrorsEnabled(enabled)
    softErrors = enabled
end

-- Reports a rules error: raises it, or with soft errors on prints it and returns false.
function util.error(message)
    if not softErrors then
        error(message, 0)
    end
    print("SOFTERR: " .. message)
    return false
end

local NAMES = {}
for number = 0, util.DECK_SIZE - 1 do
    NAMES[number] = VALUES[number % util.SUIT_SIZE] .. SUITS[math.floor(number / util.SUIT_SIZE)]
end
local NUMBERS = util.invertTable(NAMES)
local SUIT_INDEXES = util.invertTable(SUITS)

-- By card number, for code that names many cards at once.
util.CARD_NAMES = NAMES

function util.cardName(number)
    return NAMES[number]
end

function util.cardNames(numbers)
    return util.map(numbers, util.cardName)
end

-- Nil for anything that is not a card name.
function util.cardNameToIndex(name)
    return NUMBERS[name]
end

function util.suitName(index)
    return SUITS[index]
end

util.suitIndexToName = util.suitName

function util.suitNameToIndex(suit)
    return SUIT_INDEXES[suit]
end

function util.valueName(position)
    return VALUES[position]
end

local SUIT_LETTERS = {}
for number, name in pairs(NAMES) do
    SUIT_LETTERS[name] = SUITS[math.floor(number / util.SUIT_SIZE)]
end

-- The last letter, which for a card is its suit.
local function suitOf(name)
    return SUIT_LETTERS[name] or name:sub(-1)
end

util.suitOf = suitOf

function util.suitIndexOf(name)
    local number = NUMBERS[name]
    return (number - number % util.SUIT_SIZE) / util.SUIT_SIZE
end

-- The position in the suit: ace 0, king 12.
function util.valueOf(name)
    return NUMBERS[name] % util.SUIT_SIZE
end

-- The order in which cards take tricks: two 0, ace 12.
function util.winValueOf(name)
    return (NUMBERS[name] - 1) % util.SUIT_SIZE
end

function util.namesOfSuit(names, suit)
    local kept = {}
    for i = 1, #names do
        if suitOf(names[i]) == suit then
            kept[#kept + 1] = names[i]
        end
    end
    return kept
end

-- What the card adds towards shooting the moon; the jack of diamonds counts apart from that.
function util.penaltyOf(name)
    if name == "qs" then
        return QUEEN_POINTS
    end
    return util.suitOf(name) == "h" and 1 or 0
end

function util.pointValueOf(name, game)
    if name == "jd" and game:getAllowJackOfDiamonds() then
        return JACK_POINTS
    end
    return util.penaltyOf(name)
end

return util
