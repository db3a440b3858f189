-- One-day runs for Tuesday 10 March 2026 whose accounting day may reach into
-- the neighbouring days. Plan of every person:
--   Monday 9 March:     night shift N2 22:00-06:00, counted on the day it
--                       begins (type 2);
--   Tuesday 10 March:   short day shift KURZ 12:00-16:00;
--   Wednesday 11 March: night shift N3 22:00-06:00, counted on the day it
--                       ends (type 3), so it begins on the evening of 10 March;
--   every other day:    free (FREI).
-- Bookings on 10 March:
--   00000001 and 00000004: go 10:00 (end of the night from 9 March),
--                          come 18:00 (start of the night counted on 11 March);
--   00000002: go 10:01, come 17:59;
--   00000003: go 00:00 only.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Person Eins');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Person Zwei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Person Drei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Person Vier');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2026-01-01 00:00:00', 'K1', 1, 100);

-- Accounting circle K1: calendar months (no Nek330Abr periods).
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
-- Accounting model without reconciliation; the day's target is posted to SOL.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Night shift counted on its first day (AzvSbg 2): normal time 22:00-06:00
-- (AzvNob 360 < AzvNov), work frame 20:00-10:00, flexi 21:00-09:00, core
-- 22:00-05:00, target 480.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvAzp, AzvAtv, AzvAtb, AzvSbg)
  VALUES ('N2', '2000-01-01 00:00:00', 1200, 600, 1320, 360, 1260, 540, 1320, 300, 480, 'A1', 0, 1440, 2);
-- The same night counted on its last day (AzvSbg 3), target 450.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvAzp, AzvAtv, AzvAtb, AzvSbg)
  VALUES ('N3', '2000-01-01 00:00:00', 1200, 600, 1320, 360, 1260, 540, 1320, 300, 450, 'A1', 0, 1440, 3);
-- Short day shift: normal time 12:00-16:00, work frame 11:00-17:00, target 240.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('KURZ', '2000-01-01 00:00:00', 660, 1020, 720, 960, 690, 990, 720, 900, 240, 'A1', 0, 1440);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2000-01-01 00:00:00', 0, 0, 0, 'A1', 0, 1440);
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

-- Day assignments (no week plan, so the assigned shift stands) and day
-- records from 1 to 31 March 2026.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', 'B1', 'V1',
         CASE WHEN b.BakDtm = '2026-03-09 00:00:00' THEN 'N2'
              WHEN b.BakDtm = '2026-03-10 00:00:00' THEN 'KURZ'
              WHEN b.BakDtm = '2026-03-11 00:00:00' THEN 'N3'
              ELSE 'FREI' END,
         'AT', '4711', 'T1', '0', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-31 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT p.PnrNum, b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-31 00:00:00';

-- Bookings (function 21 come, 30 go; function code 0).
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-09 00:00:00', '2026-03-09 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 10:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 18:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-11 00:00:00', '2026-03-11 06:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-09 00:00:00', '2026-03-09 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-10 00:00:00', '2026-03-10 10:01:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-10 00:00:00', '2026-03-10 17:59:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-11 00:00:00', '2026-03-11 06:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-09 00:00:00', '2026-03-09 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-10 00:00:00', '2026-03-10 00:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-09 00:00:00', '2026-03-09 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-10 00:00:00', '2026-03-10 10:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-10 00:00:00', '2026-03-10 18:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-11 00:00:00', '2026-03-11 06:00:00', 30, '0');
