-- Cards in the order in which they were inserted.

Hand = class("Hand")

Hand.nextHandId = 0

local LAST_HAND_ID = 2147483647

function Hand:initialize()
    if Hand.nextHandId > LAST_HAND_ID then
        Hand.nextHandId = 0
    end
    self.handId = Hand.nextHandId
    Hand.nextHandId = Hand.nextHandId + 1
    self._cards = {}
end

function Hand:insert(card)
    table.insert(self._cards, card)
end

function Hand:removeCard(card)
    util.removeValue(self._cards, card)
end

function Hand:removeCardName(name)
    local position = self:_positionOf(name)
    return position and table.remove(self._cards, position)
end

function Hand:removeLast()
    return table.remove(self._cards)
end

function Hand:count()
    return #self._cards
end

function Hand:cardAt(position)
    return self._cards[position]
end

function Hand:includes(name)
    return self:_positionOf(name) ~= nil
end

function Hand:cardNames(suit)
    local cards, names, cardNames = self._cards, {}, util.CARD_NAMES
    for i = 1, #cards do
        names[i] = cardNames[cards[i].num]
    end
    return suit and util.namesOfSuit(names, suit) or names
end

function Hand:cardNamesBySuit()
    local bySuit = { s = {}, c = {}, d = {}, h = {} }
    for _, card in ipairs(self._cards) do
        table.insert(bySuit[card:suit()], card:cardName())
    end
    return bySuit
end

function Hand:nonPointsCardNames(permitQueen)
    return util.filter(self:cardNames(), function(name)
        return util.suitOf(name) ~= "h" and (permitQueen or name ~= "qs")
    end)
end

function Hand:_positionOf(name)
    local num, cards = util.cardNameToIndex(name), self._cards
    for position = 1, #cards do
        if cards[position].num == num then
            return position
        end
    end
end
