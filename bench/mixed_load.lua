-- wrk: the mixed load of the services, 95 % reads and 5 % writes:
-- ReadRecords of game 51, ReadTopTen, chat reads (game 100) and WriteRecord
-- of game 51. The WriteRecord answers ("$" and the place alone) are counted,
-- so that the rows written can be checked against them.
local threads = {}
function setup(thread)
  table.insert(threads, thread)
end

local headers = {["Content-Type"] = "application/x-www-form-urlencoded", ["User-Agent"] = "QorbyGateFlux"}
local counter = 0
writes = 0

function init(args)
  math.randomseed(os.time() + tonumber(tostring({}):match("0x(%x+)"), 16) % 100000)
end

request = function()
  counter = counter + 1
  local pick = math.random(100)
  if pick <= 5 then
    local body = "gid=51&nick=Mixed" .. (counter % 89) .. "&city=Reno&country=3-034&score=" .. (counter % 1000) ..
                 "&R7=M&R8=5.7f&R9=#&R10=#*"
    return wrk.format("POST", "/records/", headers, body)
  elseif pick <= 50 then
    return wrk.format("POST", "/records/", headers, "gid=51")
  elseif pick <= 75 then
    return wrk.format("POST", "/records/", headers, "gid=100")
  end
  return wrk.format("POST", "/account/", headers, "zevozodkon=0")
end

response = function(status, hdrs, body)
  if status == 200 and body:match("^%$%d+$") then writes = writes + 1 end
end

function done(summary, latency, requests)
  local total = 0
  for _, t in ipairs(threads) do total = total + t:get("writes") end
  io.write(string.format("WriteRecord answers counted: %d\n", total))
end
