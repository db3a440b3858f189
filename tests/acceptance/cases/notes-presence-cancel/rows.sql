-- Whole-day notes on days with and without bookings: a note that counts as presence
-- (FcdAnw 1) becomes a substitute interval on a day without bookings and is flagged
-- as a booking error on a day with bookings; a presence note of type 14 is clipped to
-- the work frame; a note with FcdSto 4 is cancelled by a day with two bookings (note
-- booking to function 45, day record cleared, protocol row) and kept on a day with
-- one booking.

-- person and employment (circle K1, calendar-month periods)
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Erika Storno');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- accounting model without reconciliation, target account SOL
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);

-- day shift without Vhs minutes (work 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480)
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TG0', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 0, 240, 120, 0, 'A0', 0, 0, 1440, 3, 0);

-- working-time rule without Vhs mode, flexi cap AzpZgs 600, no minimums
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);

-- offsetting rule without absence account
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- function codes: clock bookings; business trip counted as presence (type 1, placed at the flexi start);
-- trip with its own minutes (type 14, presence, flexi start); leave cancelled by two bookings (FcdSto 4)
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Buchung', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('DR', 1, 1, 0, 0, 0, 'DRA', 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 'Dienstreise', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('DRX', 1, 14, 0, 0, 0, 'DRB', 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 'Dienstreise Stunden', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('ST4', 1, 1, 0, 0, 0, 'URL', 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 'Urlaub Storno', 0, 0, 0, 0);

-- accounts: GLZ balance 1, UEB balance 2, VHS balance 3
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('UEB', 2);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('VHS', 3);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DRA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DRB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('URL');

-- Mon DR without bookings, Tue DR with 07:30-11:30, Wed DRX 900 minutes without bookings,
-- Thu ST4 (note booking) with 07:30-16:30, Fri ST4 (note booking) with a single come at 08:00
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-07 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TG0', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-02 00:00:00', 'DR', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-03 00:00:00', 'DR', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-04 00:00:00', 'DRX', 900, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-05 00:00:00', 'ST4', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-06 00:00:00', 'ST4', 480, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 11:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 00:00:00', 1, 'ST4');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-06 00:00:00', '2026-03-06 00:00:00', 1, 'ST4');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-06 00:00:00', '2026-03-06 08:00:00', 21, '0');

-- protocol key valid on the cancellation day only
INSERT INTO Nek382BVF (BVFPNR, BVFVON, BVFBIS, BVFKEY) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 00:00:00', 'PRT-0000000001');
