-- Plays a game between the four kinds of opponent, and saves and loads it on the way. It is for the stock
-- interpreter, and so shows that the scripts need nothing of their host.

require "engine"
math.randomseed(1)

local MAX_TICKS, TICKS_BETWEEN_SAVES = 100000, 200

local conductor = Conductor:new()
conductor:shuffleEnabled(true)
conductor:setPointsToEnd(50)
conductor:startMultiPlayer("table", util.map({ "AiDumb", "AiSmartOld", "AiSmart", "AiSmarter" }, function(ai)
    return { id = ai, ai = ai }
end))

for tick = 1, MAX_TICKS do
    conductor:tick()
    if conductor:getGame():isState("gameover") then
        return
    elseif tick % TICKS_BETWEEN_SAVES == 0 then
        conductor = Persister:new():load(Persister:new():save(conductor, true))
        Scheduler.scheduler:reset()
        conductor:resetTimers()
    end
end
error("The game does not end.")
