-- wrk: WriteRecord of game number 51 with a score that changes per request,
-- in the raw form the client sends. The answers with a place ("$" and the
-- place alone) and the others (a refused write) are counted.
local threads = {}
function setup(thread)
  table.insert(threads, thread)
end

local counter = 0
placed = 0
refused = 0
request = function()
  counter = counter + 1
  local body = "gid=51&nick=Bench" .. (counter % 97) .. "&city=Reno&country=3-034&score=" .. (counter % 1000) ..
               "&R7=M&R8=5.7f&R9=#&R10=#*"
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded",
                                  ["User-Agent"] = "QorbyGateFlux"}, body)
end

response = function(status, hdrs, body)
  if status == 200 and body:match("^%$%d+$") then placed = placed + 1 else refused = refused + 1 end
end

function done(summary, latency, requests)
  local p, r = 0, 0
  for _, t in ipairs(threads) do
    p = p + t:get("placed")
    r = r + t:get("refused")
  end
  io.write(string.format("WriteRecord answers with a place: %d, refused: %d\n", p, r))
end
