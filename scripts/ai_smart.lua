-- Plays by rules of thumb, with the chance of its difficulty in nine, and otherwise any valid card. A move costs next
-- to nothing.

AiSmart = class("AiSmart", AiBase)

local QUEEN_VALUE = util.winValueOf("qs")
local HIGHEST_LOW_HEART = util.winValueOf("6h")
-- With so few spades the queen is soon forced out.
local FEW_SPADES = 3
-- Once so many cards of a suit are gone, somebody is likely to be out of it.
local WORN_SUIT = 8

local function isHighSpade(name)
    return util.suitOf(name) == "s" and util.winValueOf(name) >= QUEEN_VALUE
end

local function isLowHeart(name)
    return util.suitOf(name) == "h" and util.winValueOf(name) <= HIGHEST_LOW_HEART
end

local function last(list)
    return list[#list]
end

function AiSmart:sortByValueAscending(names)
    return util.sortedBy(names, util.winValueOf)
end

-- The most dangerous cards last: the high spades, and below them the others by winning value.
function AiSmart:handSortedByValue()
    return util.sortedBy(self.player.cards:cardNames(), function(name)
        return util.winValueOf(name) + (isHighSpade(name) and util.SUIT_SIZE or 0)
    end)
end

-- The four judgements in which AiSmartOld differs.
function AiSmart:_passOrder() return self:handSortedByValue() end
function AiSmart:_playOrder(names) return self:sortByValueAscending(names) end
function AiSmart:_pointsOf(game, name) return game:pointValueOf(name) end
function AiSmart:_wins(game, name, other) return game:cardWins(name, other, game:getTrickSuit()) end

function AiSmart:chooseCardsToPass()
    local bySuit, chosen = self.player.cards:cardNamesBySuit(), {}
    local function pass(names, first, final, step)
        for position = first, final, step do
            if #chosen < util.PASS_SIZE and not util.contains(chosen, names[position]) then
                table.insert(chosen, names[position])
            end
        end
    end

    if self.player.cards:includes("qs") and #bySuit.s <= FEW_SPADES then
        local highSpades = util.filter(bySuit.s, isHighSpade)
        pass(highSpades, 1, #highSpades, 1)
    end

    local lowHearts = #util.filter(bySuit.h, isLowHeart)
    if lowHearts == 1 or lowHearts == 2 then
        for _, suit in ipairs({ bySuit.c, bySuit.d }) do
            if #chosen + #suit <= util.PASS_SIZE then
                pass(suit, 1, #suit, 1)
            end
        end
    else
        pass(bySuit.h, #bySuit.h, lowHearts + 2, -1)
    end

    local sorted = self:_passOrder()
    pass(sorted, #sorted, 1, -1)
    return chosen
end

function AiSmart:chooseCardToPlay(game)
    local valid = self:_playOrder(game:validCardNames())
    if math.random(AiBase.MAX_DIFFICULTY) > self._difficulty then
        return valid[math.random(#valid)]
    elseif not game:getTrickSuit() then
        return self:_lead(game, valid)
    end
    return self:_follow(game, valid)
end

function AiSmart:_lead(game, valid)
    local held, played = self.player.cards:cardNamesBySuit(), game:getPlayedCardNames()
    local function playedCount(suit)
        return #util.namesOfSuit(played, suit)
    end
    local function lowestToShorten(suit, other)
        local preferred = #held[suit] < #held[other] or #held[other] == 0 or playedCount(other) >= WORN_SUIT
        return preferred and playedCount(suit) < WORN_SUIT and util.namesOfSuit(valid, suit)[1]
    end

    local huntsQueen = not util.contains(played, "qs") and #util.filter(held.s, isHighSpade) == 0
    local hasSafeHeart = game:getHeartsBroken() and #util.filter(held.h, isLowHeart) > 0
    return huntsQueen and last(util.namesOfSuit(valid, "s"))
        or lowestToShorten("c", "d")
        or lowestToShorten("d", "c")
        or hasSafeHeart and util.namesOfSuit(valid, "h")[1]
        or valid[1] == "qs" and valid[2]
        or valid[1]
end

function AiSmart:_follow(game, valid)
    local tableCards, winning, points = game:getTableCards(), game:getCurrentWinningCard(), 0
    for _, name in ipairs(tableCards) do
        points = points + self:_pointsOf(game, name)
    end
    if points < 0 and self:_wins(game, last(valid), winning) then
        return last(valid)
    elseif util.suitOf(valid[1]) ~= game:getTrickSuit() then
        return self:_discard(game, valid)
    end

    local losing = util.filter(valid, function(name) return not self:_wins(game, name, winning) end)
    if util.contains(losing, "qs") then
        return "qs"
    end
    local harmless = util.filter(valid, function(name) return name ~= "qs" end)
    local isLast = #tableCards == util.SEAT_COUNT - 1
    return last(losing) or isLast and last(harmless) or harmless[1] or valid[1]
end

function AiSmart:_discard(game, valid)
    if util.contains(valid, "qs") then
        return "qs"
    end
    local queenIsOut = not util.contains(game:getPlayedCardNames(), "qs")
    return queenIsOut and last(util.filter(valid, isHighSpade))
        or last(util.filter(valid, function(name) return self:_pointsOf(game, name) >= 0 end))
        or last(valid)
end

function AiSmart:chooseMoonPoints(game)
    local old = self:oldMoonOutcome(game)
    return old.ends and old.lead < 0 and "new_moon" or "old_moon"
end
