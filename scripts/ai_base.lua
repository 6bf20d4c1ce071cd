-- What a computer opponent answers. Every operation takes the game and the seat number of the opponent's player.

AiBase = class("AiBase")

AiBase.MAX_DIFFICULTY = 9

function AiBase.classNamed(name)
    local classes = { AiDumb = AiDumb, AiSmart = AiSmart, AiSmarter = AiSmarter, AiSmartOld = AiSmartOld }
    return classes[name] or error("Unknown opponent class: " .. tostring(name))
end

function AiBase:initialize(player, params)
    self.player = player
    self._difficulty = params and params.difficulty or AiBase.MAX_DIFFICULTY
end

-- Three card names from the player's hand.
function AiBase:chooseCardsToPass(_game, _seat) error("Must override") end

-- One of the game's valid card names.
function AiBase:chooseCardToPlay(_game, _seat) error("Must override") end

-- "old_moon" or "new_moon".
function AiBase:chooseMoonPoints(_game, _seat) error("Must override") end

function AiBase:roundStarted(_game, _seat) end
function AiBase:trickEnded(_game, _seat, _tableCards) end
function AiBase:passedCards(_game, _seat, _given, _received) end

-- Takes over the view of the seats from a saved game, for a class that keeps one.
function AiBase:restoreSeats(_seats) end

-- What the old moon would lead to: { ends = the game is over, lead = points ahead of the best rival,
-- rivalAverage = the rivals' mean total }. The new moon gives the same lead and only puts off the end.
function AiBase:oldMoonOutcome(game)
    local own = self.player.totalPoints + self.player.points - util.MOON_POINTS
    local best, worst, sum = math.huge, own, 0
    for _, rival in ipairs(game:getSeats()) do
        if rival ~= self.player then
            local total = rival.totalPoints + rival.points + util.MOON_POINTS
            best, worst, sum = math.min(best, total), math.max(worst, total), sum + total
        end
    end
    return { ends = worst >= game:getPointsToEnd(), lead = best - own, rivalAverage = sum / (util.SEAT_COUNT - 1) }
end
