-- Classes with single inheritance.
--
--     Dog = class("Dog", Animal)
--     function Dog:initialize(name) Animal.initialize(self, name) end
--     local rex = Dog:new("Rex")
--
-- A class is the metatable of its objects. Class-wide values are plain fields of it.

local Root = {}

function Root.new(ofClass, ...)
    local object = setmetatable({}, ofClass)
    object:initialize(...)
    return object
end

function Root.initialize() end

return function(name, parent)
    local newClass = { name = name }
    newClass.__index = newClass
    return setmetatable(newClass, { __index = parent or Root })
end
