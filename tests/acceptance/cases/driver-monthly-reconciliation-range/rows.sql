-- Monthly reconciliation model (BsdWoa 5) with calendar-month accounting
-- periods: the range stored for the reconciliation and the recalculation
-- mark after the run.
--   00000001: explicit range 10 February to 31 March 2026 (clock 8 April);
--   00000002: explicit range 10 February to 5 March 2026 (clock 8 April);
--   00000003: default range on Wednesday 1 April 2026.
-- Day shift on every day, no bookings, no day notes.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Person Eins');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Person Zwei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Person Drei');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);

-- Accounting circle K1: calendar months (no Nek330Abr periods).
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
-- Monthly reconciliation; the day's target is posted to SOL.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('BM', 5, 0, 'SOL');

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

-- Day assignments and day records of every person from 26 January to
-- 19 April 2026: day shift, model BM, offsetting rule V1, day type AT, open
-- status; day records without notes and without flags.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', 'BM', 'V1', 'TAG', 'AT', '4711', 'T1', '0', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-01-26 00:00:00' AND b.BakDtm <= '2026-04-19 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT p.PnrNum, b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-01-26 00:00:00' AND b.BakDtm <= '2026-04-19 00:00:00';
