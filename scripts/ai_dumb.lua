-- Always takes the first thing on offer. A seat made without an opponent class gets this one.

AiDumb = class("AiDumb", AiBase)

function AiDumb:chooseCardsToPass()
    return { table.unpack(self.player.cards:cardNames(), 1, util.PASS_SIZE) }
end

function AiDumb:chooseCardToPlay(game)
    return game:validCardNames()[1]
end

function AiDumb:chooseMoonPoints()
    return "old_moon"
end
