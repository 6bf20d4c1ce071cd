-- The 52 cards. Drawn cards are remembered, so that a reset makes the deck whole again.

Deck = class("Deck")

function Deck:initialize()
    self._cards = {}
    self._used = {}
    for num = 0, util.DECK_SIZE - 1 do
        self._cards[num + 1] = Card:new(num)
    end
end

function Deck:shuffle()
    util.shuffle(self._cards)
end

function Deck:draw()
    local card = table.remove(self._cards) or error("Deck is empty")
    table.insert(self._used, card)
    return card
end

function Deck:reset()
    for _, card in ipairs(self._used) do
        table.insert(self._cards, card)
    end
    self._used = {}
end
