-- AiSmart with plainer judgement: it has no special fear of the high spades when it passes, and ranks its cards with
-- the ace low when it plays.

AiSmartOld = class("AiSmartOld", AiSmart)

function AiSmartOld:handSortedByWinValue()
    return util.sortedBy(self.player.cards:cardNames(), util.winValueOf)
end

function AiSmartOld:sortByNonWinValueAscending(names)
    return util.sortedBy(names, util.valueOf)
end

function AiSmartOld:_passOrder()
    return self:handSortedByWinValue()
end

function AiSmartOld:_playOrder(names)
    return self:sortByNonWinValueAscending(names)
end

function AiSmartOld:_pointsOf(game, name)
    return util.pointValueOf(name, game)
end

-- The other card is the one that is winning, so it has the suit of the trick.
function AiSmartOld:_wins(_game, name, other)
    return util.suitOf(name) == util.suitOf(other) and util.winValueOf(name) > util.winValueOf(other)
end
