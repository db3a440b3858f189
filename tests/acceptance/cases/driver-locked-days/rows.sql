-- Locked days (day assignment status 5) and the days the day loop skips.
--   00000001: explicit range 2 to 6 March 2026; 3 March is locked. A day row
--             of 3 March from an earlier evaluation (status 1) exists.
--   00000002: explicit range 2 to 6 March 2026; 10 March, after the range,
--             is locked.
--   00000003: default range on Thursday 12 March; earlier default runs
--             evaluated it up to Sunday 1 March (status 1); 27 February and
--             Saturday 7 March are locked.
-- Day shift on every day, no bookings, no day notes, no reconciliation. Day
-- rows of earlier evaluations carry the marker target 999.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Person Eins');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Person Zwei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Person Drei');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);

-- Accounting circle K1: calendar months (no Nek330Abr periods).
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
-- Accounting model without reconciliation; the day's target is posted to SOL.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Day shift: work frame 06:00-20:00, normal time 08:00-16:00, flexi 07:00-19:00,
-- core 09:00-15:00, target 480 minutes; no break model; AzvAtb 1440 (the
-- accounting day is not cut).
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvHso, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('TAG', '2000-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 240, 'A1', 0, 1440);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpZgs) VALUES ('A1', 0, 600);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');

-- Day assignments and day records of every person from 16 February to
-- 12 April 2026: day shift, model B1, offsetting rule V1, day type AT, open
-- status; day records without notes and without flags.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', 'B1', 'V1', 'TAG', 'AT', '4711', 'T1', '0', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-02-16 00:00:00' AND b.BakDtm <= '2026-04-12 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT p.PnrNum, b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-02-16 00:00:00' AND b.BakDtm <= '2026-04-12 00:00:00';

-- Locked days.
UPDATE Nek329Ztg SET ZtgSta = 5 WHERE ZtgPnr = '00000001' AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgSta = 5 WHERE ZtgPnr = '00000002' AND ZtgVon = '2026-03-10 00:00:00';
UPDATE Nek329Ztg SET ZtgSta = 5 WHERE ZtgPnr = '00000003' AND ZtgVon = '2026-02-27 00:00:00';
UPDATE Nek329Ztg SET ZtgSta = 5 WHERE ZtgPnr = '00000003' AND ZtgVon = '2026-03-07 00:00:00';

-- 00000001: the locked 3 March was evaluated by a default run before.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelSta) VALUES ('00000001', 1, '2026-03-03 00:00:00', 999, 1);
-- 00000003: day rows of default runs (status 1) from 23 February to 1 March.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelSta)
  SELECT '00000003', 1, b.BakDtm, 999, 1 FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-02-23 00:00:00' AND b.BakDtm <= '2026-03-01 00:00:00';
