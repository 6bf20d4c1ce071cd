-- One seat of a game. A person's seat has a computer opponent too: it plays when he is absent or too slow.

Player = class("Player")

local TIMER_FIELDS = { "passingTimer", "turnTimer", "mooningTimer" }

function Player:initialize(playerId, human, aiClass, aiParams)
    self.playerId = playerId
    self.human = human or false
    self.disconnected = false
    self.points = 0
    self.totalPoints = 0
    self.timeoutsInARow = 0
    self:reset()

    self._aiClass = aiClass or AiDumb
    self._aiParams = aiParams or {}
    self.ai = self._aiClass:new(self, self._aiParams)
end

-- Closes the hand: its points go into the total. The timers are forgotten, not cancelled.
function Player:reset()
    self.cards = Hand:new()
    self.passedCards = Hand:new()
    self.totalPoints = self.totalPoints + self.points
    self.points = 0
    self.turnCard = nil
    self.timeoutCount = 0
    for _, field in ipairs(TIMER_FIELDS) do
        self[field] = nil
    end
end

function Player:cancelTimers()
    for i = 1, #TIMER_FIELDS do
        local field = TIMER_FIELDS[i]
        if self[field] then
            self[field]:cancel()
            self[field] = nil
        end
    end
end

function Player:hasPassed()
    return self.passedCards:count() > 0
end

-- Whether a person is there to decide.
function Player:isPresent()
    return self.human and not self.disconnected
end
