std = "lua52"
max_line_length = 120

-- Methods keep their full signature even where a class has no use for an argument.
self = false
ignore = { "212/_.*" }

globals = {
    "class", "json", "tablePrinter", "util",
    "Timer", "Scheduler", "Card", "Deck", "Player", "Hand", "Game", "Conductor",
    "AiBase", "AiDumb", "AiSmart", "AiSmarter", "AiSmartOld", "Persister",
}
