-- One playing card, known by its number (see util).

Card = class("Card")

local ACE_SCORE = 14

function Card:initialize(num)
    if not util.cardName(num) then
        error("Card num out of range: " .. tostring(num))
    end
    self.num = num
    self.visible = true
end

function Card:suit()
    return util.suitName(math.floor(self.num / util.SUIT_SIZE))
end

function Card:suitNum()
    return self.num % util.SUIT_SIZE
end

function Card:scoreNum()
    return self:suitNum() == 0 and ACE_SCORE or self:suitNum()
end

function Card:value()
    local text = util.valueName(self:suitNum())
    return tonumber(text) or text
end

function Card:cardName(disguise)
    if disguise and not self.visible then
        return util.HIDDEN_CARD
    end
    return util.cardName(self.num)
end
