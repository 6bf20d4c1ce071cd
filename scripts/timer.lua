-- Runs a callback after a delay on the scheduler's clock, once or periodically. It is scheduled as it is made.

Timer = class("Timer")

function Timer:initialize(delayInSeconds, callback, options)
    if not callback then
        error("Missing timer callback")
    end
    options = options or {}
    self.delayInSeconds = delayInSeconds
    self.callback = callback
    self.periodic = options.periodic or false
    self.tag = options.tag
    self.subTag = options.subTag
    Scheduler.scheduler:add(self)
end

function Timer:cancel()
    Scheduler.scheduler:remove(self)
end

function Timer:fire()
    self.callback()
    if self.periodic then
        Scheduler.scheduler:add(self)
    end
end
