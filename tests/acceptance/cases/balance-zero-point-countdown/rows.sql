-- Zero-point control and traffic light on the flexi account GLZ. Two persons
-- on days off (shift FREI, no bookings), Tuesday 9 to Saturday 13 June 2026,
-- so that the day evaluation itself changes no balance. Monday 8 June (not
-- evaluated) leaves person 00000001 at -1000 and person 00000002 at +3000,
-- both outside the band -600 .. 600, with a countdown of 3 in Monday's day
-- record. The model's three thresholds are given unsorted: 1200 (KPOS),
-- -300 (KN3), -800 (KN8).

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Minus Saldo');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Plus Saldo');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'BN', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 'BN', 1, 100);

-- Zero point on GLZ: band -600 .. 600, countdown 3 days; traffic light on GLZ:
-- green -600 .. 600, yellow -1200 .. 1200.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3)
  VALUES ('BN', 0, 0, 'SOL', -600, 600, 'GLZ', 3, 'GLZ', -600, 600, -1200, 1200, 'KPOS', 1200, 'KN3', -300, 'KN8', -800);

-- Day off: no target, no frames.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('FREI', '2020-01-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('KPOS');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('KN3');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('KN8');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-08 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-09 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-10 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-11 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-12 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-13 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-14 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-08 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-09 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-10 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-11 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-12 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-13 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-06-14 00:00:00', 'K1', '4711', 'T1', '0', 'BN', 'V1', 'FREI', 'AT', 1, 0);

-- Monday's day records hold the countdown 3 (the balance was inside the band
-- that Monday, carried -500 / +500); the evaluated days' records exist empty.
INSERT INTO Nek327Tag (TagPnr, TagTag, TagNpk, TagAmp) VALUES ('00000001', '2026-06-08 00:00:00', 3, 1);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-11 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-12 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag, TagNpk, TagAmp) VALUES ('00000002', '2026-06-08 00:00:00', 3, 1);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-06-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-06-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-06-11 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-06-12 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-06-13 00:00:00');

-- Monday 8 June: carried -500 / +500, change -500 / +2500.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-06-08 00:00:00', -500, 0, 0, 0, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000002', 1, '2026-06-08 00:00:00', 2500, 0, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0);

-- Saturday 13 June: a manual day count of 7 for person 00000002 (no manual
-- carry-forward values: all slot flags empty).
INSERT INTO Nek320Svt (SvtPnr, SvtDtm, SvtNpk, SvtUnp, SvtErf) VALUES ('00000002', '2026-06-13 00:00:00', 7, 1, 'HAND');
