-- Partial weeks at the edges of the accounting periods September and October
-- 2026 (calendar months; September ends on Wednesday 30, October starts on
-- Thursday 1) with the accounting model's partial-week correction on
-- (BsdZfm 1), and the cap of the balance -8 account FEH at 600 minutes
-- (BsvMma) with the excess going to NAA (balance number 6).
-- Monday 28 September is not evaluated; it holds the results of an earlier
-- evaluation: 30 minutes of overtime on MEH (with its overtime row), flexi +30,
-- target 480. Evaluated: Tuesday 29 September to Tuesday 6 October, working
-- days without bookings, Saturday and Sunday off.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Rand Woche');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvMma, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'BZ', 600, 1, 100);

INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('BZ', 0, 1, 'SOL');

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('FREI', '2020-01-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('NAA', 6);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('FEH', -8);
INSERT INTO Nek130Zkt (ZktNum, ZktPri) VALUES ('MEH', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-28 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-29 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-30 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-01 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-02 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-03 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-04 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'FREI', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-05 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-06 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-07 00:00:00', 'K1', '4711', 'T1', '0', 'BZ', 'V1', 'TAG', 'AT', 1, 0);

INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-09-29 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-09-30 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-01 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-02 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-03 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-04 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-05 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-10-06 00:00:00');

-- Monday 28 September as an earlier evaluation left it.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelZgs, QelMab, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-09-28 00:00:00', 480, 30, 30, 30, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-09-28 00:00:00', '4711', 'T1', '0', 'SOL', 480, 0, 0, 480, 1, '2026-09-29 06:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-09-28 00:00:00', '4711', 'T1', '0', 'GLZ', 30, 0, 0, 30, 1, '2026-09-29 06:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 1, '2026-09-28 00:00:00', '4711', 'T1', '0', 'MEH', 30, 0, 0, 30, 1, '2026-09-29 06:00:00');
INSERT INTO Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaStd, ZkaMap, ZkaZup, ZkaKor, ZkaVon, ZkaBis, ZkaSto)
  VALUES ('00000001', '2026-09-28 00:00:00', 1, '4711', 'T1', '0', 'MEH', NULL, 0, 30, 1, 100, 0, 0, 0, 30);
