-- Presents one picture (the path given on the command line) and ends, printing
-- "first frame" once it is presented: the peer's time to a first frame.
function love.run()
  local path = arg[#arg]
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  local picture = love.graphics.newImage(love.image.newImageData(love.filesystem.newFileData(bytes, "splash.png")))
  return function()
    love.graphics.clear(0, 0, 0)
    love.graphics.draw(picture, 0, 0, 0, 1024 / picture:getWidth(), 768 / picture:getHeight())
    love.graphics.present()
    io.write("first frame\n")
    io.flush()
    return 0
  end
end
