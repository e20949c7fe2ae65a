-- wrk: WriteRecord of game number 51 with a score that changes per request,
-- in the raw form the client sends.
local counter = 0
request = function()
  counter = counter + 1
  local body = "gid=51&nick=Bench" .. (counter % 97) .. "&city=Reno&country=3-034&score=" .. (counter % 1000) ..
               "&R7=M&R8=5.7f&R9=#&R10=#*"
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded",
                                  ["User-Agent"] = "QorbyGateFlux"}, body)
end
