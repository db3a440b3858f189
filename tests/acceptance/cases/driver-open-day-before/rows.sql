-- Explicit range 4 to 5 March 2026 (Wednesday, Thursday) for five persons in
-- one run unit. The day record of the day before, 3 March, decides whether a
-- person's range starts a day earlier:
--   00000001: 3 March misses a come booking (TagKom 1).
--   00000002: 3 March has a booking error (TagFhl 1); 2 March misses a come
--             booking too (TagKom 1).
--   00000003: 3 March has only a core-time and a break violation (TagKzv 1,
--             TagPzv 1).
--   00000004: 3 March is a working day without bookings (TagOne 1), but the
--             person's employment starts on 4 March.
--   00000005: 3 March misses a go booking (TagGeh 1).
-- Day shift on every day, no bookings, no day notes, no reconciliation.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Person Eins');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Person Zwei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Person Drei');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Person Vier');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Person Fuenf');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2026-03-04 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2026-01-01 00:00:00', 'K1', 1, 100);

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
-- 12 April 2026 (also before 00000004's employment): day shift, model B1,
-- offsetting rule V1, day type AT, open status; day records without notes and
-- with every flag 0.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', 'B1', 'V1', 'TAG', 'AT', '4711', 'T1', '0', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-02-16 00:00:00' AND b.BakDtm <= '2026-04-12 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT p.PnrNum, b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-02-16 00:00:00' AND b.BakDtm <= '2026-04-12 00:00:00';

-- The flags of the days before the range, as earlier evaluations left them.
UPDATE Nek327Tag SET TagKom = 1 WHERE TagPnr = '00000001' AND TagTag = '2026-03-03 00:00:00';
UPDATE Nek327Tag SET TagFhl = 1 WHERE TagPnr = '00000002' AND TagTag = '2026-03-03 00:00:00';
UPDATE Nek327Tag SET TagKom = 1 WHERE TagPnr = '00000002' AND TagTag = '2026-03-02 00:00:00';
UPDATE Nek327Tag SET TagKzv = 1, TagPzv = 1 WHERE TagPnr = '00000003' AND TagTag = '2026-03-03 00:00:00';
UPDATE Nek327Tag SET TagOne = 1 WHERE TagPnr = '00000004' AND TagTag = '2026-03-03 00:00:00';
UPDATE Nek327Tag SET TagGeh = 1 WHERE TagPnr = '00000005' AND TagTag = '2026-03-03 00:00:00';
