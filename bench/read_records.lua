-- wrk: ReadRecords of game number 51, as the client sends it.
wrk.method = "POST"
wrk.body = "gid=51"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.headers["User-Agent"] = "QorbyGateFlux"
