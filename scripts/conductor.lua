-- The door through which a host drives one game: the client's local engine, or the server for one of its tables.
-- It seats the players, forwards their moves and hands out the game's event log.

Conductor = class("Conductor")

local PULSE_SECONDS = 0.5

function Conductor:initialize(passingTimeout, turnTimeout)
    self._passingTimeout = passingTimeout or 30
    self._turnTimeout = turnTimeout or 12
    self._game = Game:new(self._turnTimeout, self._passingTimeout)
    self._difficulty = 3
    self._takenEventId = 0
end

function Conductor:getGame() return self._game end

function Conductor:shuffleEnabled(enabled) self._game:shuffleEnabled(enabled) end
function Conductor:setAllowJackOfDiamonds(allow) self._game:setAllowJackOfDiamonds(allow) end
function Conductor:setQueenBreaksHearts(breaks) self._game:setQueenBreaksHearts(breaks) end
function Conductor:setPointsToEnd(points) self._game:setPointsToEnd(points) end

-- Reaches only the opponents of a game that has yet to start.
function Conductor:setDifficulty(difficulty) self._difficulty = difficulty end

function Conductor:startSinglePlayer(playerId)
    util.softErrorsEnabled(false)
    self:_start({ { id = "SallyBot" }, { id = "TommyBot" }, { id = playerId, human = true }, { id = "BettyBot" } })
end

-- Takes four { id, human, ai, aiParams } in seat order. ai is the name of an opponent class; without it a seat
-- gets an AiSmarter, and without aiParams the conductor's difficulty.
function Conductor:startMultiPlayer(uuid, seats)
    util.softErrorsEnabled(true)
    self._uuid = uuid
    self:_start(seats)
end

function Conductor:_start(seats)
    self._players = util.map(seats, function(seat)
        return {
            id = seat.id,
            human = seat.human or false,
            ai = seat.ai and AiBase.classNamed(seat.ai) or AiSmarter,
            aiParams = seat.aiParams or { difficulty = self._difficulty },
        }
    end)
    self._game:start(util.map(self._players, function(player)
        return Player:new(player.id, player.human, player.ai, player.aiParams)
    end), self._uuid)
    self:_startPulse()
end

-- A move returns true, or when it is illegal changes nothing and reports through util.error.
function Conductor:pass(playerId, names) return self._game:pass(playerId, names) end
function Conductor:choose(playerId, name) return self._game:choose(playerId, name) end
function Conductor:chooseMoon(playerId, rule) return self._game:chooseMoon(playerId, rule) end

-- An absent player's seat plays on at a computer's pace.
function Conductor:disconnect(playerId) return self._game:setDisconnected(playerId, true) end
function Conductor:reconnect(playerId) return self._game:setDisconnected(playerId, false) end

function Conductor:tick()
    Scheduler.scheduler:tick()
end

-- Until a player moves, comes or goes, nothing happens before this many ticks have passed, so a host may save them
-- up. The pulse does nothing while a seat's timer runs.
function Conductor:getTicksToNextEvent()
    local scheduler = Scheduler.scheduler
    local timers = scheduler._timers
    for i = 1, #timers do
        local timer = timers[i]
        if timer ~= self._pulseTimer then
            return math.max(1, math.ceil(timer.fireAtTick - scheduler:ticks()))
        end
    end
    return 1
end

function Conductor:getEventsAsJson(lastEventId)
    return json.encode(self._game:getEvents(lastEventId))
end

function Conductor:getCheckpointAsJson(lastEventId)
    return json.encode(self._game:getCheckpointEvents(lastEventId))
end

-- The entries logged since the last call, for all viewers. The log then keeps only what a replay needs.
function Conductor:takeEvents()
    local entries = self._game:getEvents(self._takenEventId)
    self._takenEventId = self._game:getLastEventId()
    self._game:dropEventsBeforeCheckpoint()
    return entries
end

-- What rebuilds the table of a returning player. Call it right after takeEvents, which then goes on where this ends.
function Conductor:getReplay(playerId)
    return util.filter(self._game:getCheckpointEvents(self._takenEventId), function(entry)
        return entry.scope == "broadcast" or entry.visibleTo == playerId
    end)
end

-- Sets a loaded game going again.
function Conductor:resetTimers()
    self:_startPulse()
    self._game:resetTimers()
end

function Conductor:_startPulse()
    if self._pulseTimer then
        self._pulseTimer:cancel()
    end
    self._pulseTimer = Timer:new(PULSE_SECONDS, function() self._game:pulse() end, { periodic = true, tag = "pulse" })
end
