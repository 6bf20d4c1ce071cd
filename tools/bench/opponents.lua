-- Measures AiSmarter against the yardstick, a plain "ducker". Returns the function that does it.

require "engine"

local Ducker = class("Ducker", AiBase)

function Ducker:chooseCardsToPass()
    local names = util.sortedBy(self.player.cards:cardNames(), util.winValueOf)
    return { table.unpack(names, #names - util.PASS_SIZE + 1) }
end

function Ducker:chooseCardToPlay(game)
    local valid, suit = util.sortedBy(game:validCardNames(), util.winValueOf), game:getTrickSuit()
    if not suit then
        return valid[1]
    elseif util.suitOf(valid[1]) ~= suit then
        return util.contains(valid, "qs") and "qs" or valid[#valid]
    end
    local winning = game:getCurrentWinningCard()
    local under = util.filter(valid, function(name) return not game:cardWins(name, winning, suit) end)
    local isLast = #game:getTableCards() == util.SEAT_COUNT - 1
    return under[#under] or isLast and valid[#valid] or valid[1]
end

function Ducker:chooseMoonPoints()
    return "old_moon"
end

local decisionSeconds

-- Both sides score a moon alike, so that their points can be compared.
local Measured = class("Measured", AiSmarter)
Measured.chooseMoonPoints = Ducker.chooseMoonPoints

function Measured:chooseCardToPlay(game, seat)
    local start = os.clock()
    local name = AiSmarter.chooseCardToPlay(self, game, seat)
    decisionSeconds[#decisionSeconds + 1] = os.clock() - start
    return name
end

local function playHand(game)
    while not game:isState("scored") do
        Scheduler.scheduler:tick()
        game:pulse()
    end
end

-- Plays the hands, the same deals at every difficulty. Returns the mean points of the AiSmarter over those of the
-- three duckers, and the 99th percentile of the processor time that it took to choose a card, in milliseconds.
return function(difficulty, handCount)
    decisionSeconds = {}
    local players = { Player:new("measured", false, Measured, { difficulty = difficulty }) }
    for seat = 2, util.SEAT_COUNT do
        players[seat] = Player:new("ducker" .. seat, false, Ducker)
    end
    local game = Game:new()
    game:shuffleEnabled(true)
    game:setPointsToEnd(math.huge)

    math.randomseed(1)
    game:start(players)
    playHand(game)
    for hand = 2, handCount do
        math.randomseed(hand)
        while game:isState("scored") do
            game:pulse()
        end
        playHand(game)
    end

    local duckerMean = (players[2].totalPoints + players[3].totalPoints + players[4].totalPoints) / 3
    table.sort(decisionSeconds)
    return players[1].totalPoints / duckerMean, 1000 * decisionSeconds[math.ceil(0.99 * #decisionSeconds)]
end
