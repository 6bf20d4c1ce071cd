-- Turns a conductor with its game into one JSON text and back. Loading checks what it reads, so that a damaged text
-- fails there and not at some later move.

Persister = class("Persister")

-- The fields that are copied as they stand, with their types. A question mark allows a field to be absent.
local CONDUCTOR_FIELDS = {
    _passingTimeout = "number", _turnTimeout = "number", _difficulty = "number",
    _uuid = "string?", _allowJackOfDiamonds = "boolean?",
}
local DESCRIPTION_FIELDS = { id = "string", human = "boolean", aiParams = "table" }
local GAME_FIELDS = {
    _turnTimeout = "number", _passingTimeout = "number", _uuid = "string", _gameId = "number", _eventId = "number",
    _dealerSeat = "number", _dealCount = "number", _maxScore = "number", _checkpointEventId = "number",
    _state = "string", _printEvents = "boolean", _shuffleEnabled = "boolean", _heartsBroken = "boolean",
    _allowJackOfDiamonds = "boolean", _queenBreaksHearts = "boolean", _moonShot = "boolean",
    _turnSeat = "number?", _leadSeat = "number?", _trickSuit = "string?", _mooningPlayerId = "string?",
    _tricks = "table", _eventLog = "table",
}
local PLAYER_FIELDS = {
    playerId = "string", totalPoints = "number", points = "number", human = "boolean", timeoutCount = "number",
    disconnected = "boolean", _aiParams = "table",
}
local AI_FIELDS = { _difficulty = "number" }
local HAND_FIELDS = { handId = "number" }
local CARD_FIELDS = { num = "number", visible = "boolean" }
local HAND_COUNTER = "hand.static.nextHandId"

local function check(condition, what)
    if not condition then
        error("Damaged saved game: " .. what, 0)
    end
end

local function copyFields(fields, source, target)
    for field, kind in pairs(fields) do
        local value = source[field]
        check(value == nil and kind:sub(-1) == "?" or type(value) == kind:match("%a+"), field)
        target[field] = value
    end
    return target
end

-- Saving

local function saveCard(card)
    return copyFields(CARD_FIELDS, card, {})
end

local function saveHand(hand)
    return copyFields(HAND_FIELDS, hand, { _cards = util.map(hand._cards, saveCard) })
end

local function savePlayer(player)
    return copyFields(PLAYER_FIELDS, player, {
        cards = saveHand(player.cards),
        passedCards = saveHand(player.passedCards),
        turnCard = player.turnCard and saveCard(player.turnCard),
        _aiClassName = player._aiClass.name,
        ai = copyFields(AI_FIELDS, player.ai, { _seats = player.ai._seats }),
    })
end

local function saveDescription(description)
    return copyFields(DESCRIPTION_FIELDS, description, { ai = description.ai.name })
end

local function saveGame(game, prune)
    local record = copyFields(GAME_FIELDS, game, {
        _seats = util.map(game._seats, savePlayer),
        _deck = { _cards = util.map(game._deck._cards, saveCard), _used = util.map(game._deck._used, saveCard) },
        _winner = game._winner and savePlayer(game._winner),
        _playedCards = util.map(game._playedCards, saveCard),
    })
    if prune then
        record._eventLog = game:getCheckpointEvents()
    end
    return record
end

function Persister:save(conductor, prune)
    return json.encode({
        conductor = copyFields(CONDUCTOR_FIELDS, conductor, {
            _players = util.map(conductor._players, saveDescription),
            _game = saveGame(conductor._game, prune),
        }),
        [HAND_COUNTER] = Hand.nextHandId,
    })
end

-- Checking a loaded game

local function checkWholeDeck(lists, what)
    local seen, count = {}, 0
    for _, cards in ipairs(lists) do
        for _, card in ipairs(cards) do
            check(not seen[card.num], what)
            seen[card.num], count = true, count + 1
        end
    end
    check(count == util.DECK_SIZE, what)
end

local function checkCards(game)
    local lists = { game._playedCards }
    for _, player in ipairs(game._seats) do
        local onTheirWay = game:isState("passing") and player.passedCards._cards or {}
        check(#onTheirWay == 0 or #onTheirWay == util.PASS_SIZE, "a pass")
        local playedCount = #game._tricks + (player.turnCard and 1 or 0)
        check(player.cards:count() + #onTheirWay + playedCount == util.HAND_SIZE, "the size of a hand")
        table.insert(lists, player.cards._cards)
        table.insert(lists, onTheirWay)
    end
    checkWholeDeck(lists, "the cards in play")
    checkWholeDeck({ game._deck._cards, game._deck._used }, "the deck")
end

local function checkTricks(game)
    local played = game:getPlayedCardNames()
    local names = {}
    for _, trick in ipairs(game._tricks) do
        check(game._seats[trick.leadSeat] and game._seats[trick.winnerSeat], "the seats of a trick")
        names[#names + 1] = table.concat(trick.cards, " ")
    end
    for _, name in ipairs(game:getTableCards()) do
        names[#names + 1] = name
    end
    check(table.concat(names, " ") == table.concat(played, " "), "the tricks")
end

local function isPlayedOut(game)
    return #game._tricks == util.HAND_SIZE
end

-- For each state in which a game can be saved, whether the rest of the game agrees with it.
local AGREES_WITH_STATE = {
    passing = function(game)
        local stillPassing = #util.filter(game._seats, Player.hasPassed) < util.SEAT_COUNT
        return stillPassing and #game._playedCards == 0 and game:getDirection() > 0
    end,
    exchanged = function(game) return #game._playedCards == 0 end,
    playing = function(game)
        local names = game._seats[game._leadSeat] and game:getTableCards()
        return names and not isPlayedOut(game) and #names < util.SEAT_COUNT
            and game._turnSeat == util.seatAfter(game._leadSeat, #names)
            and game._trickSuit == (names[1] and util.suitOf(names[1]))
            and game:playerAtSeat(game._turnSeat).cards:includes(game:validCardNames()[1])
    end,
    played = isPlayedOut,
    mooning = function(game) return isPlayedOut(game) and game:getMooningPlayer() end,
    scored = isPlayedOut,
    gameover = isPlayedOut,
}

local function checkLog(game)
    local droppedCount = game._eventId - #game._eventLog
    check(droppedCount <= game._checkpointEventId and game._checkpointEventId <= game._eventId, "the checkpoint")
    for position, entry in ipairs(game._eventLog) do
        check(entry.eventId == droppedCount + position, "the event log")
    end
end

local function checkGame(game)
    check(#game._seats == util.SEAT_COUNT and game._seats[game._dealerSeat] and game:getDirection(), "the seats")
    local agrees = AGREES_WITH_STATE[game._state]
    check(agrees and agrees(game), "the state")
    checkCards(game)
    checkTricks(game)
    checkLog(game)
end

-- Loading

local function loadCard(record)
    return copyFields(CARD_FIELDS, record, Card:new(record.num))
end

local function loadHand(record)
    local hand = copyFields(HAND_FIELDS, record, Hand:new())
    hand._cards = util.map(record._cards, loadCard)
    return hand
end

local function loadPlayer(record)
    local player = Player:new(record.playerId, record.human, AiBase.classNamed(record._aiClassName), record._aiParams)
    copyFields(PLAYER_FIELDS, record, player)
    player.cards = loadHand(record.cards)
    player.passedCards = loadHand(record.passedCards)
    player.turnCard = record.turnCard and loadCard(record.turnCard)
    copyFields(AI_FIELDS, record.ai, player.ai)
    player.ai:restoreSeats(record.ai._seats)
    return player
end

local function loadDescription(record)
    return copyFields(DESCRIPTION_FIELDS, record, { ai = AiBase.classNamed(record.ai) })
end

local function loadGame(record)
    local game = copyFields(GAME_FIELDS, record, Game:new())
    game._seats = util.map(record._seats, loadPlayer)
    for _, player in ipairs(game._seats) do
        check(not game._players[player.playerId], "a player's id")
        game._players[player.playerId] = player
    end
    game._deck._cards = util.map(record._deck._cards, loadCard)
    game._deck._used = util.map(record._deck._used, loadCard)
    game._playedCards = util.map(record._playedCards, loadCard)
    game._winner = record._winner and game._players[record._winner.playerId]
    checkGame(game)
    return game
end

-- The game stands still until the conductor's resetTimers is called.
function Persister:load(text)
    local saved = json.decode(text)
    local conductor = copyFields(CONDUCTOR_FIELDS, saved.conductor, Conductor:new())
    conductor._players = util.map(saved.conductor._players, loadDescription)
    conductor._game = loadGame(saved.conductor._game)
    check(type(saved[HAND_COUNTER]) == "number", HAND_COUNTER)
    Hand.nextHandId = saved[HAND_COUNTER]
    -- As in a game that was started here: only an online game forgives illegal moves.
    util.softErrorsEnabled(conductor._uuid ~= nil)
    return conductor
end
