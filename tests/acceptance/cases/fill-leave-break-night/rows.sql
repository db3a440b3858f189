-- Target-time fill with a generated leave booking (code type 13): the break that
-- the extended leave interval makes due lengthens the generated leave time, unless
-- the leave code takes no part in the break rules (FcdPse 0); and a night shift
-- whose fill ends after midnight gets its generated booking on the next day.
-- Thursday 2026-03-12.
--   00000001  day shift TP (break after 6 hours of presence, 30 minutes): come 08:00,
--             leave 12:00 with code P13 (type 13, FcdPse 1)
--   00000002  the same with code Q13 (type 13, FcdPse 0)
--   00000003  night shift NF (work frame 20:00-09:00, no break model): come 22:00,
--             leave 23:00 with code Q13

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Karl Pausenregel');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Lena Ohnepause');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Max Nachtdienst');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- day shift TP: work frame 06:00-20:00, shift 08:00-16:00, flexi 07:00-16:00, core 09:00-15:00,
-- target 480, break model P6
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TP', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 960, 540, 900, 480, 0, 0, 0, 0, 0, 'A6', 'P6', 0, 0, 1440, 0, 0);
-- night shift NF: work and flexi frame 20:00-09:00 (1200..1980), shift 22:00-06:00 (1320..1800),
-- no core time, target 480, no break model
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('NF', '2020-01-01 00:00:00', 1200, 1980, 1320, 1800, 1200, 1980, 0, 0, 480, 0, 0, 0, 0, 0, 'A0', NULL, 0, 0, 1440, 0, 0);
-- free day after the night
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('FREI', '2020-01-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A0', NULL, 0, 0, 1440, 0, 0);

-- working-time rules: A6 flexi cap 600 (day shift), A0 no flexi credit (night); no minimums, no rounding
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, NULL);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);

-- break model P6: one attendance rule, 30 minutes after 6 hours of presence; all switches off, no account
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('P6', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseBez, PseAfu, PseBpu, PseZkt) VALUES ('P6', 1, 0, 0, 0, 0, 360, 30, 0, 0, 0, NULL);

-- function codes: clock code 0; two leave codes of code type 13 (fill up to the target), paid, FcdMab 0,
-- P13 taking part in the break rules (FcdPse 1), Q13 not (FcdPse 0)
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('P13', 23, 13, 0, 0, 0, 'DGP', 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 'Aussendienst mit Pause', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('Q13', 23, 13, 0, 0, 0, 'DGQ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Schulung ohne Pause', 0, 0, 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DGP');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DGQ');

-- day assignments 11 to 13 March (no week plan) and empty day records
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TP', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-11 00:00:00' AND b.BakDtm <= '2026-03-13 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'NF' WHERE ZtgPnr = '00000003' AND ZtgVon = '2026-03-12 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'FREI' WHERE ZtgPnr = '00000003' AND ZtgVon <> '2026-03-12 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-11 00:00:00' AND b.BakDtm <= '2026-03-13 00:00:00';

-- bookings of Thursday 2026-03-12
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-12 00:00:00', '2026-03-12 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-12 00:00:00', '2026-03-12 12:00:00', 23, 'P13');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-12 00:00:00', '2026-03-12 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-12 00:00:00', '2026-03-12 12:00:00', 23, 'Q13');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-12 00:00:00', '2026-03-12 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-12 00:00:00', '2026-03-12 23:00:00', 23, 'Q13');
