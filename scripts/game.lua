-- A game of Hearts from the first deal to the result. Every step is written to the event log, and no entry that a
-- player may read names a card that he may not see.
--
--     initialized -> dealing -> [passing -> exchanging -> exchanged] -> playing -> played -> [mooning] -> scored
--     scored -> dealing | gameover
--
-- In passing, playing and mooning the game waits for decisions. In exchanged, played and scored it rests for a few
-- pulses, so that people can take in what has happened.

Game = class("Game")

local NO_TIMEOUT = 2147483648
local SEAT_COUNT = util.SEAT_COUNT
local OPENING_CARD = "2c"

-- Seat offsets by the number of hands dealt, modulo four.
local DIRECTIONS = { [0] = 0, 1, 3, 2 }
local DIRECTION_WORDS = { "left", "across", "right" }

local RESTS = {
    exchanged = { pulses = 4, next = "_openPlay" },
    played = { pulses = 3, next = "_closePlay" },
    scored = { pulses = 2, next = "_continueOrEnd" },
}

-- A computer waits longer to lead while the last trick is being collected, and to score a moon while the others read
-- that it was shot.
local LEAD_DELAY, MOON_DELAY = 0.6, 2

-- The command of the entry that hides a card from the others.
local STUB_COMMANDS = { deal = "dealstub", passed = "passedstub", received = "receivedstub" }

-- What each waiting state waits for: the seat's timer, the game's time-out, the opponent's operation that decides,
-- and the move that carries the decision out.
local DECISIONS = {
    passing = { timer = "passingTimer", timeout = "_passingTimeout", ask = "chooseCardsToPass", move = "_pass" },
    playing = { timer = "turnTimer", timeout = "_turnTimeout", ask = "chooseCardToPlay", move = "_choose" },
    mooning = { timer = "mooningTimer", timeout = "_turnTimeout", ask = "chooseMoonPoints", move = "_chooseMoon" },
}

function Game:initialize(turnTimeout, passingTimeout)
    self._turnTimeout = turnTimeout or NO_TIMEOUT
    self._passingTimeout = passingTimeout or NO_TIMEOUT
    self._seats = {}
    self._players = {}
    self._deck = Deck:new()
    self._eventLog = {}
    self._eventId = 0
    self._checkpointEventId = 0
    self._listeners = {}
    self._uuid = ""
    self._gameId = 1
    self._state = "initialized"
    self._dealerSeat = 0
    self._dealCount = 0
    self._shuffleEnabled = false
    self._heartsBroken = false
    self._allowJackOfDiamonds = false
    self._queenBreaksHearts = false
    self._maxScore = 100
    self._moonShot = false
    self._tricks = {}
    self._playedCards = {}
    self._printEvents = false

    -- Not saved: a loaded game begins its rest or its wait anew.
    self._pulsesRested = 0
    self._waitingSinceTick = 0
    self._handStartEventId = 0
end

-- Options

function Game:shuffleEnabled(enabled) self._shuffleEnabled = enabled end
function Game:getAllowJackOfDiamonds() return self._allowJackOfDiamonds end
function Game:setAllowJackOfDiamonds(allow) self._allowJackOfDiamonds = allow end
function Game:getQueenBreaksHearts() return self._queenBreaksHearts end
function Game:setQueenBreaksHearts(breaks) self._queenBreaksHearts = breaks end
function Game:getPointsToEnd() return self._maxScore end
function Game:setPointsToEnd(points) self._maxScore = points end

-- The position

function Game:isState(state) return self._state == state end
function Game:getSeats() return self._seats end
function Game:getPlayers() return self._players end
function Game:playerAtSeat(seat) return self._seats[seat] end
function Game:getDealerSeat() return self._dealerSeat end
function Game:getLeadSeat() return self._leadSeat end
function Game:getTrickSuit() return self._trickSuit end
function Game:getHeartsBroken() return self._heartsBroken end
function Game:getMooningPlayer() return self._players[self._mooningPlayerId] end
function Game:getDirection() return DIRECTIONS[self._dealCount % SEAT_COUNT] end
function Game:getPlayedCardNames() return util.map(self._playedCards, Card.cardName) end
function Game:pointValueOf(name) return util.pointValueOf(name, self) end

-- The finished tricks of this hand: { leadSeat, winnerSeat, cards }, with the card names in playing order.
function Game:getTricks() return self._tricks end
function Game:getTrickCount() return #self._tricks end

function Game:getTableCards()
    local names = {}
    for places = 0, self._leadSeat and SEAT_COUNT - 1 or -1 do
        local card = self._seats[util.seatAfter(self._leadSeat, places)].turnCard
        names[#names + 1] = card and card:cardName()
    end
    return names
end

function Game:cardWins(name, other, trickSuit)
    if util.suitOf(name) ~= trickSuit then
        return false
    end
    return util.suitOf(other) ~= trickSuit or util.winValueOf(name) > util.winValueOf(other)
end

-- Also returns the seat that played it.
function Game:getCurrentWinningCard()
    local winningName, winningSeat
    for seat, player in ipairs(self._seats) do
        local name = player.turnCard and player.turnCard:cardName()
        if name and (not winningName or self:cardWins(name, winningName, self._trickSuit)) then
            winningName, winningSeat = name, seat
        end
    end
    return winningName, winningSeat
end

-- By seat, the points for hearts and the queen of spades taken in this hand.
function Game:getPenalties()
    local penalties = { 0, 0, 0, 0 }
    for _, trick in ipairs(self._tricks) do
        for _, name in ipairs(trick.cards) do
            penalties[trick.winnerSeat] = penalties[trick.winnerSeat] + util.penaltyOf(name)
        end
    end
    return penalties
end

function Game:validCardNames()
    if not self._turnSeat then
        return {}
    end
    local hand = self._seats[self._turnSeat].cards
    local valid
    if #self._playedCards == 0 then
        valid = { OPENING_CARD }
    elseif not self._trickSuit then
        valid = self._heartsBroken and hand:cardNames() or hand:nonPointsCardNames(true)
    else
        valid = hand:cardNames(self._trickSuit)
        if #valid == 0 and #self._tricks == 0 then
            valid = hand:nonPointsCardNames()
        end
    end
    return #valid > 0 and valid or hand:cardNames()
end

-- The list that the mover's turn entry gave, for as long as no card has been played since. It is in the log, so
-- it is only read.
function Game:_turnValidCardNames()
    local listed = self._listedValid
    if listed and listed.seat == self._turnSeat and listed.played == self._playedCards
        and listed.count == #self._playedCards then
        return listed.names
    end
    return self:validCardNames()
end

-- The log

-- The listener is called with every new entry.
function Game:addListener(listener)
    table.insert(self._listeners, listener)
end

-- The entries still in the log whose ids are above afterId and, when it is given, at most lastId.
function Game:getEvents(afterId, lastId)
    local log, entries = self._eventLog, {}
    local droppedCount = self._eventId - #log
    for position = math.max(afterId - droppedCount, 0) + 1, math.min((lastId or math.huge) - droppedCount, #log) do
        entries[#entries + 1] = log[position]
    end
    return entries
end

-- These entries rebuild the position on a fresh table.
function Game:getCheckpointEvents(lastId)
    return self:getEvents(self._checkpointEventId, lastId)
end

function Game:getLastEventId()
    return self._eventId
end

function Game:dropEventsBeforeCheckpoint()
    if self._eventId - #self._eventLog < self._checkpointEventId then
        self._eventLog = self:getCheckpointEvents()
    end
end

-- Logs the entry for one viewer, or for everybody when there is none.
function Game:_log(entry, viewer)
    self._eventId = self._eventId + 1
    entry.eventId = self._eventId
    entry.gameId = self._gameId
    if viewer then
        entry.visibleTo = viewer.playerId
    else
        entry.scope = "broadcast"
    end
    local log, listeners = self._eventLog, self._listeners
    log[#log + 1] = entry

    if self._printEvents then
        print(tablePrinter(entry))
    end
    for i = 1, #listeners do
        listeners[i](entry)
    end
end

-- Logs an entry that names a card for its owner, and a stub without the name for the others.
function Game:_logCard(entry, owner, card)
    entry.player = owner.playerId
    local stub = {}
    for field, value in pairs(entry) do
        stub[field] = value
    end
    entry.card = card:cardName()
    stub.cmd, stub.card = STUB_COMMANDS[entry.cmd] or entry.cmd .. "stub", util.HIDDEN_CARD
    self:_log(entry, owner)
    self:_log(stub)
end

function Game:_logSeats(viewer, hiddenHand)
    local seats = self._seats
    for seat = 1, #seats do
        local player = seats[seat]
        self:_log({
            cmd = "seat",
            seatId = seat,
            player = player.playerId,
            points = player.points,
            totalpoints = player.totalPoints,
            disconnected = player.disconnected,
            cards = player == viewer and player.cards:cardNames() or hiddenHand,
        }, viewer)
    end
end

-- The same list until the seats are replaced; nobody changes from person to computer or back.
function Game:_people()
    if self._peopleAmong ~= self._seats then
        self._peopleAmong = self._seats
        self._peopleList = util.filter(self._seats, function(player) return player.human end)
    end
    return self._peopleList
end

-- Only between tricks: a seat batch cannot show cards that lie on the table.
function Game:_checkpoint()
    self._checkpointEventId = self._eventId
    -- All hands are of one size here, so one list stands for every hand that a viewer may not see.
    local hiddenHand = {}
    for i = 1, self._seats[1].cards:count() do
        hiddenHand[i] = util.HIDDEN_CARD
    end
    if #hiddenHand == 0 then
        self:_logSeats(nil, hiddenHand)
        return
    end
    local people = self:_people()
    for i = 1, #people do
        self:_logSeats(people[i], hiddenHand)
    end
end

-- A table takes each turn entry at its word, so everybody gets exactly one, and only the mover's lists his cards.
function Game:_logTurn()
    local mover = self._seats[self._turnSeat]
    local timeoutAt = util.time() + self._turnTimeout
    self._listedValid = nil
    local function logFor(viewer)
        local validCards
        if viewer == mover then
            validCards = self:validCardNames()
            self._listedValid = { seat = self._turnSeat, played = self._playedCards, count = #self._playedCards,
                                  names = validCards }
        else
            validCards = {}
        end
        self:_log({ cmd = "turn", player = mover.playerId, timeoutAt = timeoutAt, validCards = validCards }, viewer)
    end

    if not mover.human then
        logFor(nil)
        return
    end
    local people = self:_people()
    for i = 1, #people do
        logFor(people[i])
    end
end

function Game:_setState(state)
    self:_log({ cmd = "state", before = self._state, after = state })
    self._state = state
    self._pulsesRested = 0
end

-- Waiting

function Game:pulse()
    local rest = RESTS[self._state]
    if rest then
        self._pulsesRested = self._pulsesRested + 1
        if self._pulsesRested >= rest.pulses then
            self[rest.next](self)
        end
    end
end

-- Gives every seat that has to decide a fresh timer, and takes all others away.
function Game:resetTimers()
    self._waitingSinceTick = Scheduler.scheduler:ticks()
    local seats = self._seats
    for seat = 1, #seats do
        self:_resetTimerOf(seats[seat])
    end
end

function Game:_isWaitingFor(player)
    local state = self._state
    return state == "passing" and not player:hasPassed()
        or state == "playing" and player == self._seats[self._turnSeat]
        or state == "mooning" and player == self:getMooningPlayer()
end

function Game:_resetTimerOf(player)
    player:cancelTimers()
    if not self:_isWaitingFor(player) then
        return
    end
    local decision = DECISIONS[self._state]
    local timer
    timer = Timer:new(self:_delayOf(player, decision), function()
        if player[decision.timer] == timer then
            self:_decideFor(player, decision)
        end
    end, { tag = decision.timer, subTag = player.playerId })
    player[decision.timer] = timer
end

function Game:_thinkingTime()
    if self:isState("mooning") then
        return MOON_DELAY + util.randDelay()
    elseif self:isState("playing") and not self._trickSuit then
        return LEAD_DELAY + util.randDelay()
    end
    return util.randDelay()
end

-- The time-out binds an absent person too, or he could hold up the table by coming and going.
function Game:_delayOf(player, decision)
    if not player.human then
        return self:_thinkingTime()
    end
    local waited = (Scheduler.scheduler:ticks() - self._waitingSinceTick) / Scheduler.ticksPerSecond
    local timeLeft = self[decision.timeout] - waited
    return player.disconnected and math.min(self:_thinkingTime(), timeLeft) or timeLeft
end

function Game:_decideFor(player, decision)
    if player:isPresent() then
        player.timeoutCount = player.timeoutCount + 1
        player.timeoutsInARow = player.timeoutsInARow + 1
        self:_log({ cmd = "timeout", player = player.playerId, inARow = player.timeoutsInARow }, player)
    end
    local answer = player.ai[decision.ask](player.ai, self, util.indexOf(self._seats, player))
    -- Nothing else would move for this seat, so a soft error would leave the game hanging.
    assert(self[decision.move](self, player, answer), "A computer opponent made an illegal move")
end

function Game:setDisconnected(playerId, disconnected)
    local player = self._players[playerId]
    if not player then
        return util.error("No such player")
    end
    player.timeoutsInARow = 0
    if player.disconnected ~= disconnected and not self:isState("gameover") then
        player.disconnected = disconnected
        self:_log({ cmd = disconnected and "disconnect" or "reconnect", player = playerId })
        self:_resetTimerOf(player)
    end
    return true
end

-- The moves. Each returns true, or reports through util.error and changes nothing.

function Game:pass(playerId, names)
    return self:_move("passing", playerId, names)
end

function Game:choose(playerId, name)
    return self:_move("playing", playerId, name)
end

function Game:chooseMoon(playerId, rule)
    return self:_move("mooning", playerId, rule)
end

function Game:_move(state, playerId, answer)
    local player = self._players[playerId]
    if not player then
        return util.error("No such player")
    elseif not self:isState(state) or not self:_isWaitingFor(player) then
        return util.error(playerId .. " moved out of turn")
    elseif not self[DECISIONS[state].move](self, player, answer) then
        return false
    end
    player.timeoutsInARow = 0
    return true
end

-- Dealing

function Game:start(players, uuid)
    assert(self:isState("initialized"), "The game has already started")
    assert(#players == SEAT_COUNT, "A game needs four players")
    local byId = {}
    for _, player in ipairs(players) do
        assert(type(player.playerId) == "string" and not byId[player.playerId], "Every player needs an id of his own")
        byId[player.playerId] = player
    end
    self._seats, self._players, self._uuid = players, byId, uuid or ""
    self:_startHand()
end

function Game:_startHand()
    -- The hand before this one stays in the log for a reader that lags behind.
    self._eventLog = self:getEvents(self._handStartEventId)
    self._handStartEventId = self._eventId

    self._dealCount = self._dealCount + 1
    self._dealerSeat = util.seatAfter(self._dealerSeat, 1)
    self._tricks, self._playedCards = {}, {}
    self._heartsBroken, self._moonShot = false, false

    self:_checkpoint()
    if self._dealCount == 1 and self._uuid ~= "" then
        self:_log({ cmd = "uuid", uuid = self._uuid })
    end
    self:_deal()
    for seat, player in ipairs(self._seats) do
        player.ai:roundStarted(self, seat)
    end
    if self:getDirection() == 0 then
        self:_openPlay()
    else
        self:_openPass()
    end
end

function Game:_deal()
    self:_setState("dealing")
    self._deck:reset()
    if self._shuffleEnabled then
        self._deck:shuffle()
    end
    for dealNum = 1, util.DECK_SIZE do
        local player, card = self._seats[util.seatAfter(self._dealerSeat, dealNum)], self._deck:draw()
        player.cards:insert(card)
        self:_logCard({ cmd = "deal", dealNum = dealNum }, player, card)
    end
end

-- Passing

function Game:_openPass()
    self:_setState("passing")
    self:_log({
        cmd = "direction",
        direction = DIRECTION_WORDS[self:getDirection()],
        timeoutAt = util.time() + self._passingTimeout,
    })
    self:resetTimers()
end

local function isPassOf(hand, names)
    if type(names) ~= "table" or #names ~= util.PASS_SIZE then
        return false
    end
    for i = 1, util.PASS_SIZE do
        if not hand:includes(names[i]) or util.indexOf(names, names[i]) ~= i then
            return false
        end
    end
    return true
end

function Game:_pass(player, names)
    if not isPassOf(player.cards, names) then
        return util.error(player.playerId .. " must pass three different cards of his hand")
    end
    player:cancelTimers()
    for _, name in ipairs(names) do
        local card = player.cards:removeCardName(name)
        player.passedCards:insert(card)
        self:_logCard({ cmd = "passed" }, player, card)
    end
    if #util.filter(self._seats, Player.hasPassed) == SEAT_COUNT then
        self:_exchange()
    end
    return true
end

function Game:_exchange()
    self:_setState("exchanging")
    for seat, receiver in ipairs(self._seats) do
        local giver = self._seats[util.seatAfter(seat, -self:getDirection())]
        for i = 1, util.PASS_SIZE do
            local card, number = giver.passedCards:cardAt(i), (seat - 1) * util.PASS_SIZE + i
            receiver.cards:insert(card)
            self:_logCard({ cmd = "received", from = giver.playerId, receivedTotalNum = number }, receiver, card)
        end
        receiver.ai:passedCards(self, seat, receiver.passedCards:cardNames(), giver.passedCards:cardNames())
    end
    self:_setState("exchanged")
end

-- Tricks

function Game:_openPlay()
    if self:isState("exchanged") then
        self:_checkpoint()
    end
    self:_setState("playing")
    for seat, player in ipairs(self._seats) do
        if player.cards:includes(OPENING_CARD) then
            self._leadSeat = seat
        end
    end
    self:_giveTurn(self._leadSeat)
end

function Game:_giveTurn(seat)
    self._turnSeat = seat
    self:_logTurn()
    self:resetTimers()
end

function Game:_choose(player, name)
    if not util.contains(self:_turnValidCardNames(), name) then
        return util.error(player.playerId .. " may not play that card")
    end
    player:cancelTimers()
    player.turnCard = player.cards:removeCardName(name)
    table.insert(self._playedCards, player.turnCard)
    self._trickSuit = self._trickSuit or util.suitOf(name)
    self:_log({ cmd = "choice", player = player.playerId, card = name })

    if not self._heartsBroken and (util.suitOf(name) == "h" or name == "qs" and self._queenBreaksHearts) then
        self._heartsBroken = true
        self:_log({ cmd = "heartsbroken" })
    end

    if #self._playedCards % SEAT_COUNT == 0 then
        self:_endTrick()
    else
        self:_giveTurn(util.seatAfter(self._turnSeat, 1))
    end
    return true
end

function Game:_endTrick()
    local names = self:getTableCards()
    local _, winnerSeat = self:getCurrentWinningCard()
    local winner = self._seats[winnerSeat]
    for _, name in ipairs(names) do
        winner.points = winner.points + self:pointValueOf(name)
    end
    table.insert(self._tricks, { leadSeat = self._leadSeat, winnerSeat = winnerSeat, cards = names })
    for seat, player in ipairs(self._seats) do
        player.ai:trickEnded(self, seat, names)
    end

    for _, player in ipairs(self._seats) do
        player.turnCard = nil
    end
    self._trickSuit = nil
    self:_log({ cmd = "winner", player = winner.playerId })
    self:_checkpoint()

    if #self._tricks < util.HAND_SIZE then
        self._leadSeat = winnerSeat
        self:_giveTurn(winnerSeat)
    else
        self._leadSeat, self._turnSeat = nil, nil
        self:_setState("played")
    end
end

-- Scoring

function Game:_closePlay()
    local shooter = self._seats[util.indexOf(self:getPenalties(), util.MOON_POINTS)]
    if not shooter then
        self:_score()
        return
    end
    self._mooningPlayerId = shooter.playerId
    self:_setState("mooning")
    self:_log({ cmd = "moonTurn", player = shooter.playerId })
    self:resetTimers()
end

function Game:_chooseMoon(shooter, rule)
    if rule ~= "old_moon" and rule ~= "new_moon" then
        return util.error(shooter.playerId .. " chose no moon rule")
    end
    shooter:cancelTimers()
    shooter.points = shooter.points - util.MOON_POINTS
    for _, player in ipairs(self._seats) do
        if rule == "old_moon" and player ~= shooter then
            player.points = player.points + util.MOON_POINTS
        elseif rule == "new_moon" and player == shooter then
            player.points = player.points - util.MOON_POINTS
        end
    end
    self._mooningPlayerId, self._moonShot = nil, true
    self:_log({ cmd = "moonShot", player = shooter.playerId, moonRules = rule })
    self:_score()
    return true
end

function Game:_score()
    for _, player in ipairs(self._seats) do
        player:reset()
    end
    self:_setState("scored")
    self:_checkpoint()
end

function Game:_continueOrEnd()
    for _, player in ipairs(self._seats) do
        if player.totalPoints >= self._maxScore then
            self:_endGame()
            return
        end
    end
    self:_startHand()
end

function Game:_endGame()
    local ranking = {}
    for _, player in ipairs(self._seats) do
        local ahead = util.filter(self._seats, function(other) return other.totalPoints < player.totalPoints end)
        ranking[player.playerId] = { rank = #ahead + 1, points = player.totalPoints }
        if #ahead == 0 then
            self._winner = self._winner or player
        end
    end
    self:_setState("gameover")
    self:_log({ cmd = "gameover", result = { ranking = ranking } })
end
