-- The peer's launch: the same window as the game's.
function love.conf(t)
  t.window.title = "Pellinqua"
  t.window.width = 1024
  t.window.height = 768
  t.window.resizable = true
  t.window.vsync = 0
end
