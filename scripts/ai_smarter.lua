-- The opponent of every single-player game. To choose a card it imagines deals of the cards that it cannot see,
-- plays each out with every card that it might choose, and takes the card that costs least on average. It goes by its
-- own hand, its own pass and the cards played, and never looks into another hand.

AiSmarter = class("AiSmarter", AiBase)

local DEFAULT_PARAMS = {
    -- How much a card's height counts in the pass.
    highValuePassWeight = 4,
    -- What another player's moon costs, in points.
    enemyMoonShotWeight = 26,
    -- What it is worth, in points, to be rid of a card: for each step of its height, and for each card that its suit
    -- is short of thirteen.
    highValueWeight = 1 / 12,
    emptySuitWeight = 0.5 / 12,
    -- What it is worth, in points, to have the next lead.
    controlPreference = -0.25,
    -- Imagines deals without regard to who is out of a suit and to where its pass went.
    simpleOdds = false,
    -- The old moon brings the end nearer. It is chosen when the lead and the rivals' average, so weighted, and the
    -- offset add up to more than nothing.
    leadCoefficient = 1,
    averageScoreCoefficient = -0.25,
    moonChoiceOffset = 5,
    -- From 0 to 1, how readily it believes in a moon of its own; 0.5 leaves the estimate as it is.
    moonPreference = 0.3,
}

-- By difficulty. work: the cards played in imagination for one decision, a fixed amount so that the choice does not
-- depend on the machine. blur: by how many points at most it misjudges a card. slips: the share of cards that it plays
-- without a thought, which is how a beginner comes to lead the queen.
local LEVELS = {
    { work = 300, blur = 6, slips = 0.25 },
    { work = 400, blur = 5.5, slips = 0.1 },
    { work = 600, blur = 4.5, slips = 0 },
    { work = 900, blur = 3.5, slips = 0 },
    { work = 1400, blur = 2.7, slips = 0 },
    { work = 2200, blur = 2, slips = 0 },
    { work = 3500, blur = 1.4, slips = 0 },
    { work = 7000, blur = 0.7, slips = 0 },
    { work = 14000, blur = 0, slips = 0 },
}
local MIN_DEALS, MAX_DEALS = 3, 150

local SEAT_COUNT, MOON_POINTS = util.SEAT_COUNT, util.MOON_POINTS
local random = math.random

-- Imagined play
--
-- This is where the time goes, so cards are numbers here: a card is two to the power of its winning value, and a
-- holding is the sum of one seat's cards in one suit. holding % card is then the part of the holding below that card.
-- A deal is a list of sixteen holdings, a seat's four beginning after BASE[seat].

local SPADES, HEARTS, DIAMONDS, CLUBS = 1, 2, 3, 4
local JACK, QUEEN, KING, ABOVE_ACE = 2 ^ 9, 2 ^ 10, 2 ^ 11, 2 ^ 13
local BASE = { 0, 4, 8, 12 }
local NEXT_SEAT = { 2, 3, 4, 1 }
local QUEEN_POINTS = util.penaltyOf("qs")

-- The highest and the lowest card of every holding; nil for an empty one. Filled at first use: they are large beside
-- the rest of the scripts, and many of a server's tables never need them.
local HIGHEST, LOWEST = {}, {}

local function prepareTables()
    if HIGHEST[1] then
        return
    end
    local card = 1
    for holding = 1, ABOVE_ACE - 1 do
        if holding == 2 * card then
            card = holding
        end
        HIGHEST[holding] = card
        LOWEST[holding] = LOWEST[holding - card] or card
    end
end

local function toSuitAndCard(name)
    return util.suitIndexOf(name) + 1, 2 ^ util.winValueOf(name)
end

-- A careful player leads his lowest card, but no spade that would draw the queen on to himself.
local function leadCarefully(deal, base, heartsBroken, queenOut)
    local bestSuit, bestCard, bestRisk = HEARTS, LOWEST[deal[base + HEARTS]], math.huge
    for suit = SPADES, CLUBS do
        local holding = deal[base + suit]
        if holding > 0 and (heartsBroken or suit ~= HEARTS) then
            local card = LOWEST[holding]
            local risk = card
            if suit == SPADES and queenOut then
                risk = holding >= QUEEN and card * 64 or card / 8
            end
            if risk < bestRisk then
                bestSuit, bestCard, bestRisk = suit, card, risk
            end
        end
    end
    return bestSuit, bestCard
end

-- He ducks with his highest card. If he cannot, he goes low while somebody may still go over him, and high when he
-- is last. He gives the queen away where he can, and does not take her himself.
local function followCarefully(holding, suit, winning, isLast)
    if suit == SPADES and holding % KING >= QUEEN then
        if winning > QUEEN or holding == QUEEN then
            return QUEEN
        end
        holding = holding - QUEEN
    end
    return HIGHEST[holding % winning] or isLast and HIGHEST[holding] or LOWEST[holding]
end

-- With the jack of diamonds in play, he wins it if he can and does not hand it to another.
local function followForJack(holding, winning, isLast, jackOnTable)
    if jackOnTable and holding > winning then
        return HIGHEST[holding]
    elseif holding % QUEEN >= JACK and holding ~= JACK then
        if isLast and winning < JACK then
            return JACK
        end
        holding = holding - JACK
    end
    return followCarefully(holding, DIAMONDS, winning, isLast)
end

local function discardCarefully(deal, base, firstTrick, queenOut, jackOut)
    local spades = deal[base + SPADES]
    if queenOut and spades >= QUEEN then
        if spades % KING >= QUEEN and not firstTrick then
            return SPADES, QUEEN
        elseif spades >= KING then
            return SPADES, HIGHEST[spades]
        end
    end
    local bestSuit, bestCard, bestRelief = nil, nil, -1
    for suit = SPADES, CLUBS do
        local card = HIGHEST[deal[base + suit]]
        if card then
            local relief = card
            if firstTrick and (suit == HEARTS or suit == SPADES and card == QUEEN)
                or jackOut and suit == DIAMONDS and card == JACK then
                relief = 0
            elseif suit == HEARTS then
                relief = card * 1.5
            end
            if relief > bestRelief then
                bestSuit, bestCard, bestRelief = suit, card, relief
            end
        end
    end
    return bestSuit, bestCard
end

-- A player who is after the moon leads his highest card, and his hearts only when nothing else is as good.
local function leadBoldly(deal, base, heartsBroken)
    local bestSuit, bestCard = HEARTS, nil
    for suit = SPADES, CLUBS do
        local card = HIGHEST[deal[base + suit]]
        if card and (heartsBroken or suit ~= HEARTS) and (not bestCard or card > bestCard) then
            bestSuit, bestCard = suit, card
        end
    end
    return bestSuit, bestCard or HIGHEST[deal[base + HEARTS]]
end

-- He takes the tricks that may hold points, and sheds a low card on one that is sure to be clean.
local function followBoldly(holding, winning, isLast, penalty)
    if holding < winning or isLast and penalty == 0 then
        return LOWEST[holding]
    end
    return isLast and LOWEST[holding - holding % winning] or HIGHEST[holding]
end

local function discardBoldly(deal, base)
    local bestSuit, bestCard = HEARTS, nil
    for suit = SPADES, CLUBS do
        local card = LOWEST[deal[base + suit]]
        if card and suit ~= HEARTS and (not bestCard or card < bestCard) then
            bestSuit, bestCard = suit, card
        end
    end
    return bestSuit, bestCard or LOWEST[deal[base + HEARTS]]
end

-- Once one player has so many points and nobody else has any, the others see what he is doing.
local MOON_ALARM = 18
local SEVERAL = 0

-- Plays the hand to its end from the position, beginning with the given card of the position's seat; the deal is used
-- up. The seat `bold`, if any, goes for the moon for as long as it is within reach. Returns the points that the
-- position's seat takes from here on for hearts and the queen, whether it takes the jack of diamonds, the seat that
-- shot the moon (or SEVERAL), and whether the position's seat won the first trick.
local function playOut(position, deal, suit, card, bold)
    local me = position.seat
    local seat, placed = me, position.placed
    local trickSuit, winning, winner = position.trickSuit, position.winning, position.winner
    local penalty, jackOnTable = position.tablePenalty, position.jackOnTable
    local heartsBroken, queenOut, jackOut = position.heartsBroken, position.queenOut, position.jackOut
    local taker, taken = position.taker, position.taken
    local myPenalty, myJack, myLead = 0, false, nil

    for trick = position.trick, util.HAND_SIZE do
        for order = placed + 1, SEAT_COUNT do
            local base = BASE[seat]
            if not card then
                local holding = order > 1 and deal[base + trickSuit]
                local isLast = order == SEAT_COUNT
                suit = trickSuit
                if seat == bold then
                    if not holding then
                        suit, card = leadBoldly(deal, base, heartsBroken)
                    elseif holding > 0 then
                        card = followBoldly(holding, winning, isLast, penalty)
                    else
                        suit, card = discardBoldly(deal, base)
                    end
                elseif not holding then
                    suit, card = leadCarefully(deal, base, heartsBroken, queenOut)
                elseif holding == 0 then
                    suit, card = discardCarefully(deal, base, trick == 1, queenOut, jackOut)
                elseif taken >= MOON_ALARM and taker ~= SEVERAL and taker ~= seat and penalty > 0 then
                    card = followBoldly(holding, winning, isLast, penalty)
                elseif trickSuit == DIAMONDS and (jackOut or jackOnTable) then
                    card = followForJack(holding, winning, isLast, jackOnTable)
                else
                    card = followCarefully(holding, trickSuit, winning, isLast)
                end
            end

            deal[base + suit] = deal[base + suit] - card
            if order == 1 or suit == trickSuit and card > winning then
                trickSuit, winning, winner = suit, card, seat
            end
            if suit == HEARTS then
                penalty, heartsBroken = penalty + 1, true
            elseif card == QUEEN and suit == SPADES then
                penalty, queenOut = penalty + QUEEN_POINTS, false
                heartsBroken = heartsBroken or position.queenBreaksHearts
            elseif jackOut and card == JACK and suit == DIAMONDS then
                jackOut, jackOnTable = false, true
            end
            seat, card = NEXT_SEAT[seat], nil
        end

        if winner == me then
            myPenalty, myJack = myPenalty + penalty, myJack or jackOnTable
        end
        if myLead == nil then
            myLead = winner == me
        end
        if penalty > 0 then
            taker, taken = (taken == 0 or taker == winner) and winner or SEVERAL, taken + penalty
            bold = bold == taker and bold
        end
        if taken == MOON_POINTS and not jackOut then
            break
        end
        seat, placed, penalty, jackOnTable = winner, 0, 0, false
    end
    return myPenalty, myJack, taker, myLead
end

-- Imagined deals

local MAX_DEAL_ATTEMPTS = 8

-- Deals the unseen cards on top of the known ones, each to a seat that may hold its suit, in proportion to the room
-- that the seats have left. Returns false at a dead end.
local function tryDeal(knowledge, deal, respectVoids)
    local room, known = { table.unpack(knowledge.room) }, knowledge.holdings
    for i = 1, #known do
        deal[i] = known[i]
    end
    for _, unseen in ipairs(knowledge.unseen) do
        local seats = respectVoids and unseen.seats or knowledge.otherSeats
        local first, second, third = seats[1], seats[2], seats[3]
        for _, card in ipairs(unseen.cards) do
            local firstRoom, secondRoom = room[first] or 0, room[second] or 0
            local total = firstRoom + secondRoom + (room[third] or 0)
            if total <= 0 then
                return false
            end
            local draw = random() * total
            local seat = draw < firstRoom and first or draw < firstRoom + secondRoom and second or third
            local index = BASE[seat] + unseen.suit
            deal[index], room[seat] = deal[index] + card, room[seat] - 1
        end
    end
    return true
end

local function imagineDeal(knowledge, deal)
    for _ = 1, MAX_DEAL_ATTEMPTS do
        if tryDeal(knowledge, deal, true) then
            return
        end
    end
    tryDeal(knowledge, deal, false)
end

-- The view of the seats: for each, the suits that it has shown to be out of and the cards that were passed to it
-- from here.

local function emptyView()
    local seats = {}
    for seat = 1, SEAT_COUNT do
        seats[seat] = { voids = {}, given = {} }
    end
    return seats
end

local function noteVoids(seats, leadSeat, tableCards)
    for order = 2, #tableCards do
        local trickSuit = util.suitOf(tableCards[1])
        if util.suitOf(tableCards[order]) ~= trickSuit then
            seats[util.seatAfter(leadSeat, order - 1)].voids[trickSuit] = true
        end
    end
end

function AiSmarter:initialize(player, params)
    AiBase.initialize(self, player, params)
    self._params = {}
    for key, default in pairs(DEFAULT_PARAMS) do
        self._params[key] = params and params[key] or default
    end
    self._seats = emptyView()
end

function AiSmarter:roundStarted()
    self._seats = emptyView()
end

function AiSmarter:passedCards(game, seat, given)
    self._seats[util.seatAfter(seat, game:getDirection())].given = given
end

function AiSmarter:trickEnded(game, _seat, tableCards)
    noteVoids(self._seats, game:getLeadSeat(), tableCards)
end

function AiSmarter:restoreSeats(seats)
    for seat = 1, SEAT_COUNT do
        assert(type(seats[seat].voids) == "table" and type(seats[seat].given) == "table", "Damaged view of the seats")
    end
    self._seats = seats
end

function AiSmarter:_level()
    return LEVELS[math.max(1, math.min(math.floor(self._difficulty), #LEVELS))]
end

-- What is known of the deal: the holdings that are certain, the room left in each seat, and by suit the unseen cards
-- with the seats that may hold them, the most constrained suit first.
function AiSmarter:_knowledge(game, mySeat)
    local tableCards = game:getTableCards()
    noteVoids(self._seats, game:getLeadSeat(), tableCards)
    local view = self._params.simpleOdds and emptyView() or self._seats
    local accountedFor = util.invertTable(game:getPlayedCardNames())
    local knowledge = { holdings = {}, room = {}, otherSeats = {} }

    for places = 0, SEAT_COUNT - 1 do
        local seat = util.seatAfter(mySeat, places)
        local hasPlayed = (seat - game:getLeadSeat()) % SEAT_COUNT < #tableCards
        knowledge.room[seat] = util.HAND_SIZE - game:getTrickCount() - (hasPlayed and 1 or 0)
        knowledge.otherSeats[places] = places > 0 and seat or nil
        for suit = SPADES, CLUBS do
            knowledge.holdings[BASE[seat] + suit] = 0
        end
        for _, name in ipairs(seat == mySeat and self.player.cards:cardNames() or view[seat].given) do
            if not accountedFor[name] then
                local suit, card = toSuitAndCard(name)
                knowledge.holdings[BASE[seat] + suit] = knowledge.holdings[BASE[seat] + suit] + card
                knowledge.room[seat], accountedFor[name] = knowledge.room[seat] - 1, true
            end
        end
    end

    local unseen = {}
    for suit = SPADES, CLUBS do
        local letter = util.suitName(suit - 1)
        local seats = util.filter(knowledge.otherSeats, function(seat) return not view[seat].voids[letter] end)
        unseen[suit] = { suit = suit, seats = seats, cards = {} }
    end
    for number = 0, util.DECK_SIZE - 1 do
        if not accountedFor[util.cardName(number)] then
            local suit, card = toSuitAndCard(util.cardName(number))
            table.insert(unseen[suit].cards, card)
        end
    end
    knowledge.unseen = util.sortedBy(unseen, function(entry) return #entry.seats * SEAT_COUNT + entry.suit end)
    return knowledge
end

-- The open facts of the hand, as playOut needs them. taken is the sum of the penalty points won so far, and taker the
-- one seat that won them, or SEVERAL.
local function readPosition(game, seat)
    local played, tableCards = game:getPlayedCardNames(), game:getTableCards()
    local jackCounts = game:getAllowJackOfDiamonds()
    local position = {
        seat = seat,
        trick = game:getTrickCount() + 1,
        placed = #tableCards,
        tablePenalty = 0,
        taken = 0,
        heartsBroken = game:getHeartsBroken(),
        queenBreaksHearts = game:getQueenBreaksHearts(),
        queenOut = not util.contains(played, "qs"),
        jackOut = jackCounts and not util.contains(played, "jd"),
        jackOnTable = jackCounts and util.contains(tableCards, "jd"),
    }
    for _, name in ipairs(tableCards) do
        position.tablePenalty = position.tablePenalty + util.penaltyOf(name)
    end
    local winningName, winner = game:getCurrentWinningCard()
    if winningName then
        position.winner, position.trickSuit, position.winning = winner, toSuitAndCard(winningName)
    end
    for takerSeat, penalty in ipairs(game:getPenalties()) do
        if penalty > 0 then
            position.taker = position.taken == 0 and takerSeat or SEVERAL
            position.taken = position.taken + penalty
        end
    end
    return position
end

-- Choosing a card

-- A moon of its own is as good as this many points below none. It is worth more than that, but real opponents
-- defend better than imagined ones.
local OWN_MOON_GAIN = 8
-- It weighs going for the moon from this confidence on, or once it alone has taken this many points.
local MOON_HOPE, MOON_START = 0.12, 4
-- A rival who alone has this many points is suspected of going for the moon, in one imagined deal out of so many.
local SUSPICIOUS_POINTS, SUSPICION_PERIOD = 4, 3

-- The valid cards without those that can be told from a higher one of the hand by no card still in play.
function AiSmarter:_distinctCards(game)
    local valid = game:validCardNames()
    local isValid, isGone = util.invertTable(valid), util.invertTable(game:getPlayedCardNames())
    for _, name in ipairs(game:getTableCards()) do
        isGone[name] = nil
    end
    return util.filter(valid, function(name)
        for value = util.winValueOf(name) + 1, util.SUIT_SIZE - 1 do
            local above = util.valueName((value + 1) % util.SUIT_SIZE) .. util.suitOf(name)
            if not isGone[above] then
                return not isValid[above] or game:pointValueOf(above) ~= game:pointValueOf(name)
            end
        end
        return true
    end)
end

function AiSmarter:_mayShoot(position)
    if position.taken > 0 and position.taker ~= position.seat then
        return false
    end
    return position.taken >= MOON_START or self:_moonConfidence() >= MOON_HOPE
end

-- A plan is a card and the way to go on after it; its cost adds up over the imagined deals.
function AiSmarter:_plans(names, position)
    local plans, mayShoot = {}, self:_mayShoot(position)
    for _, name in ipairs(names) do
        local suit, card = toSuitAndCard(name)
        plans[#plans + 1] = { name = name, suit = suit, card = card, cost = 0 }
        if mayShoot then
            plans[#plans + 1] = { name = name, suit = suit, card = card, cost = 0, bold = position.seat }
        end
    end
    return plans
end

-- Tries every plan on the same imagined deals. Returns their number.
function AiSmarter:_tryPlans(game, position, plans)
    local me, params, knowledge = position.seat, self._params, self:_knowledge(game, position.seat)
    local cardsLeft = (util.HAND_SIZE + 1 - position.trick) * SEAT_COUNT - position.placed
    -- Imagining a deal is about as much work as playing it out.
    local dealCount = math.floor(self:_level().work / (cardsLeft * (#plans + 1)))
    dealCount = math.max(MIN_DEALS, math.min(dealCount, MAX_DEALS))

    local penaltySoFar, jackPoints = game:getPenalties()[me], game:pointValueOf("jd")
    local suspect = position.taken >= SUSPICIOUS_POINTS and position.taker ~= me and position.taker
    local deal, scratch = {}, {}
    for dealNumber = 1, dealCount do
        imagineDeal(knowledge, deal)
        local boldRival = dealNumber % SUSPICION_PERIOD == 0 and suspect
        for _, plan in ipairs(plans) do
            for i = 1, #deal do
                scratch[i] = deal[i]
            end
            local cost, tookJack, shooter, leadsNext =
                playOut(position, scratch, plan.suit, plan.card, plan.bold or boldRival)
            if shooter == me then
                cost = -OWN_MOON_GAIN - penaltySoFar
            elseif shooter ~= SEVERAL then
                cost = params.enemyMoonShotWeight
            end
            plan.cost = plan.cost + cost + (tookJack and jackPoints or 0)
                - (leadsNext and params.controlPreference or 0)
        end
    end
    return dealCount
end

-- What speaks for a card beyond the imagined deals, which are too few to show it every time.
function AiSmarter:_reliefOf(name)
    local shortness = util.SUIT_SIZE - #self.player.cards:cardNames(util.suitOf(name))
    return self._params.highValueWeight * util.winValueOf(name) + self._params.emptySuitWeight * shortness
end

function AiSmarter:chooseCardToPlay(game, seat)
    local names, level = self:_distinctCards(game), self:_level()
    if #names == 1 or random() < level.slips then
        return names[random(#names)]
    end

    prepareTables()
    local position = readPosition(game, seat)
    local plans = self:_plans(names, position)
    local dealCount = self:_tryPlans(game, position, plans)
    local bestName, bestUtility = nil, -math.huge
    for _, plan in ipairs(plans) do
        local utility = self:_reliefOf(plan.name) - plan.cost / dealCount + level.blur * (2 * random() - 1)
        if utility > bestUtility then
            bestName, bestUtility = plan.name, utility
        end
    end
    return bestName
end

-- Choosing the pass

local QUEEN_STRENGTH, FULL_STRENGTH = 9, 216
local MIDDLE_VALUE = 6
-- The queen or the jack is best kept in a suit of about this length.
local IDEAL_LENGTH, LENGTH_TOLERANCE = 6, 5
local SIGMOID_STEEPNESS = 12

-- Bends 0 to 1 so that one half becomes the preference.
local function applyPreference(value, preference)
    return value ^ (math.log(preference) / math.log(0.5))
end

local function sigmoid(value)
    return 1 / (1 + math.exp(-SIGMOID_STEEPNESS * (value - 0.5)))
end

-- From 0 to 1. A hand that has shrunk is judged as a full one of the same make.
function AiSmarter:_moonConfidence()
    local hand = self.player.cards
    local strength = hand:includes("qs") and QUEEN_STRENGTH or 0
    for _, name in ipairs(hand:cardNames()) do
        strength = strength + util.winValueOf(name) * (util.suitOf(name) == "h" and 2 or 1)
    end
    local share = math.min(strength / FULL_STRENGTH * util.HAND_SIZE / hand:count(), 1)
    return sigmoid(applyPreference(share, self._params.moonPreference))
end

-- Drawn anew at every use: nothing at the highest difficulty, and from -1 to 1 at the lowest.
function AiSmarter:_errorFactor()
    return (2 * random() - 1) * (AiBase.MAX_DIFFICULTY - self._difficulty) / (AiBase.MAX_DIFFICULTY - 1)
end

function AiSmarter:chooseCardsToPass(game)
    local hand, confidence = self.player.cards, self:_moonConfidence()
    local function guards(name)
        local length = #hand:cardNames(util.suitOf(name))
        return hand:includes(name) and 1 - math.abs(length - IDEAL_LENGTH) / LENGTH_TOLERANCE or 0
    end
    local hold = {
        s = guards("qs"),
        h = 2 * confidence - 1,
        d = game:getAllowJackOfDiamonds() and guards("jd") or 0,
        c = 0,
    }

    local names, utilities, lowest = hand:cardNames(), {}, math.huge
    for _, name in ipairs(names) do
        utilities[name] = -self._params.highValuePassWeight * (util.winValueOf(name) - MIDDLE_VALUE)
            * (confidence - 0.5) - hold[util.suitOf(name)]
        lowest = math.min(lowest, utilities[name])
    end
    for _, name in ipairs(names) do
        utilities[name] = utilities[name] + (utilities[name] - lowest) * self:_errorFactor()
    end
    return { table.unpack(util.sortedBy(names, function(name) return -utilities[name] end), 1, util.PASS_SIZE) }
end

-- Choosing the moon rule

function AiSmarter:chooseMoonPoints(game)
    local old, params = self:oldMoonOutcome(game), self._params
    if old.ends then
        return old.lead >= 0 and "old_moon" or "new_moon"
    end
    local appeal = params.leadCoefficient * old.lead + params.averageScoreCoefficient * old.rivalAverage
        + params.moonChoiceOffset
    return appeal > 0 and "old_moon" or "new_moon"
end
