-- The games of one interpreter, by uuid. Each has a conductor and a scheduler of its own, so that each keeps its own
-- time, and an error in one leaves no other with half a tick.

require "engine"

-- Each interpreter holds the logs of its games, and most of what a move allocates is dead at once. The collector
-- starts a cycle when the heap has grown to four times what survived the last one, not twice: that halves its
-- work, where a cycle walks the heap of every game, for a heap that stays small beside the sockets' buffers.
collectgarbage("setpause", 400)

-- A stand-in plays for somebody who is away or too slow. Thousands may be needed at once, so it must think fast.
local STAND_IN, STAND_IN_DIFFICULTY = "AiSmart", 9
local OPPONENT, OPPONENT_DIFFICULTY = "AiSmarter", 5

-- Whoever sends illegal moves must not be able to fill the trace with them.
function util.error()
    return false
end

local running = {}

local function enter(uuid)
    local game = running[uuid]
    Scheduler.scheduler = game.scheduler
    return game.conductor
end

local function describe(seat)
    return {
        id = seat.name,
        human = seat.human,
        ai = seat.human and STAND_IN or OPPONENT,
        aiParams = { difficulty = seat.human and STAND_IN_DIFFICULTY or OPPONENT_DIFFICULTY },
    }
end

local function outcome(conductor)
    return conductor:takeEvents(), conductor:getTicksToNextEvent()
end

local games = {}

function games:open(uuid, seats, options)
    running[uuid] = { scheduler = Scheduler:new(), conductor = Conductor:new(options.passTimeout, options.turnTimeout) }
    local conductor = enter(uuid)
    conductor:shuffleEnabled(true)
    conductor:setPointsToEnd(options.pointsToEnd)
    conductor:startMultiPlayer(uuid, util.map(seats, describe))
    return outcome(conductor)
end

-- Lets the ticks pass, and then runs an operation of the game's conductor if one is named.
function games:step(uuid, ticks, operation, ...)
    local conductor = enter(uuid)
    for _ = 1, ticks do
        conductor:tick()
    end
    if operation then
        conductor[operation](conductor, ...)
    end
    return outcome(conductor)
end

function games:replay(uuid, playerId)
    return enter(uuid):getReplay(playerId)
end

function games:close(uuid)
    running[uuid] = nil
end

return games
