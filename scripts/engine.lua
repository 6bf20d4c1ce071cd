-- Loads the rules of Hearts and the computer opponents. A host requires this module, makes a Conductor and
-- ticks the Scheduler.

math.randomseed(os.time())

class = require "class"
json = require "json"
tablePrinter = require "table_printer"
util = require "util"

require "timer"
require "scheduler"
require "card"
require "deck"
require "player"
require "hand"
require "game"
require "conductor"
require "ai_base"
require "ai_dumb"
require "ai_smart"
require "ai_smarter"
require "ai_smart_old"
require "persister"
