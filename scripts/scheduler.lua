-- The scripts' only clock. Time passes when the host calls tick, ticksPerSecond times a second, and every delay,
-- computer move and time-out is a Timer on it.

Scheduler = class("Scheduler")

Scheduler.ticksPerSecond = 3
Scheduler.gcTimerSleep = 5

function Scheduler.gcTimerStart()
    if not Scheduler._gcTimer then
        Scheduler._gcTimer = Timer:new(Scheduler.gcTimerSleep, collectgarbage, { periodic = true, tag = "gc" })
    end
end

function Scheduler.gcTimerStop()
    if Scheduler._gcTimer then
        Scheduler._gcTimer:cancel()
        Scheduler._gcTimer = nil
    end
end

function Scheduler:initialize()
    self._timers = {}
    self._ticks = 0
end

function Scheduler:ticks()
    return self._ticks
end

-- The due timers are taken out before the first one fires, so one that an earlier callback cancels still fires.
function Scheduler:tick()
    self._ticks = self._ticks + 1
    local timers = self._timers
    if not (timers[1] and timers[1].fireAtTick <= self._ticks) then
        return
    end
    local due = {}
    while timers[1] and timers[1].fireAtTick <= self._ticks do
        due[#due + 1] = table.remove(timers, 1)
    end
    for i = 1, #due do
        due[i]:fire()
    end
end

function Scheduler:add(timer)
    timer.fireAtTick = self._ticks + Scheduler.ticksPerSecond * timer.delayInSeconds
    local position = #self._timers + 1
    while position > 1 and self._timers[position - 1].fireAtTick > timer.fireAtTick do
        position = position - 1
    end
    table.insert(self._timers, position, timer)
end

function Scheduler:remove(timer)
    util.removeValue(self._timers, timer)
end

function Scheduler:getTimers(tag)
    return util.filter(self._timers, function(timer) return tag == nil or timer.tag == tag end)
end

function Scheduler:reset()
    self._timers = {}
end

function Scheduler:printAllTimers()
    print("Timers list:")
    for _, timer in ipairs(self._timers) do
        print("  tag=" .. tostring(timer.tag) .. ", subTag=" .. tostring(timer.subTag))
    end
end

Scheduler.scheduler = Scheduler:new()
