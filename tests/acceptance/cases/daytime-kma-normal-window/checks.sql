-- check: target time of the day on the model's normal-time account NRM (480 for every person)
SELECT ZkbPnr, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt = 'NRM' ORDER BY ZkbPnr;
-- expect:
00000001|480
00000002|480
00000003|480
00000004|480
-- end

-- check: without AzvKma the target is the first 480 minutes of presence, 07:00-15:00
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1
  AND ZkbDtm = '2026-03-02 00:00:00' AND ZkbZkt IN ('NF', 'NT', 'NS', 'MF', 'MT', 'MS') ORDER BY ZkbZkt;
-- expect:
MS|60
MT|60
NF|60
NT|420
-- end

-- check: with AzvKma the target lies in the normal window, 08:00-16:00; 07:00-08:00 and 16:00-17:00 are overtime
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000002' AND ZkbZtr = 1
  AND ZkbDtm = '2026-03-02 00:00:00' AND ZkbZkt IN ('NF', 'NT', 'NS', 'MF', 'MT', 'MS') ORDER BY ZkbZkt;
-- expect:
MF|60
MS|60
NT|480
-- end

-- check: second window: the walk back over 08:00-09:00 takes nothing, the walk on from 14:00 takes 14:00-17:00
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000003' AND ZkbZtr = 1
  AND ZkbDtm = '2026-03-02 00:00:00' AND ZkbZkt IN ('NF', 'NT', 'NS', 'MF', 'MT', 'MS') ORDER BY ZkbZkt;
-- expect:
MF|60
MS|90
MT|60
NS|60
NT|420
-- end

-- check: frame walk back from 10:00 marks the later 150 minutes, 07:30-10:00; 06:00-07:30 stays overtime
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000004' AND ZkbZtr = 1
  AND ZkbDtm = '2026-03-02 00:00:00' AND ZkbZkt IN ('NF', 'NT', 'NS', 'MF', 'MT', 'MS') ORDER BY ZkbZkt;
-- expect:
MF|90
MT|30
NF|30
NT|450
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
