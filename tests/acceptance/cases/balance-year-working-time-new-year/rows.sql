-- Year working time across 31 December. Person 00000001 is employed from
-- 1 October 2026 at 80 percent under the year-working-time model J1, whose
-- twelve-month periods start on 1 April (2026-04-01 .. 2027-03-31, 100000
-- minutes for a full employment). Evaluated: Wednesday 30 December 2026 to
-- Friday 1 January 2027, working days without bookings. The carried values
-- come from Tuesday 29 December (not evaluated): flexi 200, overtime 1500,
-- year target booked so far (JHS) 39290, year actual (JHR) 30000.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Jahr Wechsel');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz, BsvJam) VALUES ('00000001', '2026-10-01 00:00:00', 'K1', 'B1', 1, 80, 'J1');
INSERT INTO Nek156Jaz (JazMod, JazBeg, JazEnd, JazSol, JazStd, JazAgr, JazWaz) VALUES ('J1', '2026-04-01 00:00:00', NULL, 100000, 0, 0, 0);

INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Day shift: work frame 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00,
-- normal time 08:00-16:00, target 8 hours, no break model.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

-- Balance accounts: GLZ 1 (flexi), MEH 2 (overtime), JHS 3, JHR 4.
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('MEH', 2);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('JHS', 3);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('JHR', 4);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NEG');

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-12-29 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-12-30 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-12-31 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2027-01-01 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2027-01-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);

INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-12-30 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-12-31 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2027-01-01 00:00:00');

-- Tuesday 29 December: the day before the range; its end balances are carried.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-12-29 00:00:00', 0, 0, 0, 0, 0, 0, 0, 200, 1500, 39290, 30000, 0, 0, 0, 0);
