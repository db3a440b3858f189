-- Balance-only request ("*saldo") of person 00000001 over Tuesday 3 and
-- Wednesday 4 March 2026, worked through parameter key 5001. The clock stands
-- at Wednesday 4 March 2026 17:00 (see run): the balance-only booking "**S"
-- is made at that moment. Tuesday has no booking; Wednesday has a come at
-- 07:00. Wednesday carries the results of an earlier normal evaluation
-- (postings, day balance row, day record), which the request must leave alone.
-- The parameter row itself is inserted by the run file, so that the
-- re-evaluation finds it again.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Saldo Frage');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'B1', 1, 100);

-- Accounting model without reconciliation, zero point or traffic light; its
-- target account SOL is a balance account (slot 4).
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Day shift: work frame 06:00-20:00, flexi frame 07:00-19:00, core 09:00-15:00,
-- normal time 08:00-16:00, target 8 hours, no break model, accounting day
-- not cut (AzvAtb 1440).
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
-- Working-time rule: flexi credit up to 600 minutes, no rounding, no minimum overtime.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('SOL', 4);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');

-- Day assignments: Monday 2 March (the carried day), the two days of the
-- request, and Thursday 5 March (the next day the shift recognition looks at).
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);

-- Day records of the two days; Wednesday's still holds an old zero-point
-- countdown 5 and traffic light 2 from its earlier evaluation.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-03 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag, TagNpk, TagAmp) VALUES ('00000001', '2026-03-04 00:00:00', 5, 2);

-- Monday's day balance row (not evaluated here): end balance slot 1 = 120,
-- slot 4 = 1440.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-03-02 00:00:00', 20, 0, 0, 480, 0, 0, 0, 100, 0, 0, 960, 0, 0, 0, 0);
-- Wednesday as an earlier normal evaluation left it.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelFhz, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-03-04 00:00:00', 480, 480, -480, 0, 0, 480, 0, 0, 0, 77, 0, 0, 1234, 0, 0, 0, 0);
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-03-04 00:00:00', '4711', 'T1', '0', 'GLZ', -480, 0, 0, -480, 1, '2026-03-04 06:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-03-04 00:00:00', '4711', 'T1', '0', 'SOL', 480, 0, 0, 480, 1, '2026-03-04 06:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-03-04 00:00:00', '4711', 'T1', '0', 'FEH', 480, 0, 0, 480, 1, '2026-03-04 06:00:00');

-- The balance-only row left by an earlier request (another day, other values).
INSERT INTO Nek320Sal (SalPnr, SalDtm, SalMin, SalSa1, SalSa2, SalSa3, SalSa4, SalSa5, SalSa6, SalSa7) VALUES ('00000001', 20260210, 600, -30, 45, 0, 0, 0, 0, 9);

-- Wednesday's clock booking: come at 07:00.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-04 00:00:00', '2026-03-04 07:00:00', 21, '0');
