-- Replacement time accounts of circle K1 for person 00000001, Wednesday 29
-- and Thursday 30 April 2026 (the last day of the calendar-month period).
-- Day rules: every posting of the target account SOL books 1.5 onto ERH
-- (hours, balance number 5) and 1.5 onto ERT (kept in days); every posting of
-- the missing-time account FEH books 0.5 hours onto ERH and, from 300 minutes
-- of FEH on, the FEH minutes themselves onto ERF. Period rules: when the
-- period has no posting of URL, 1.5 onto PRS (hours) and 1.5 onto PRT (days);
-- when it has none of SOL, 2.0 onto PRS. Wednesday has no booking, Thursday a
-- come at 08:00 and a go at 12:00.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Ersatz Konto');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'B1', 1, 100);
-- The cost assignment that the replacement postings take (cost type is always "0").
INSERT INTO Nek311Zuo (ZuoPnr, ZuoGvo, ZuoGbi, ZuoKst, ZuoKtr, ZuoKrt) VALUES ('00000001', '2026-01-01 00:00:00', NULL, 'KST-Z', 'ZT', 'ZR');

INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktTge) VALUES ('ERH', 5, 0);
INSERT INTO Nek130Zkt (ZktNum, ZktTge) VALUES ('ERT', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktTge) VALUES ('ERF', 0);
INSERT INTO Nek130Zkt (ZktNum, ZktTge) VALUES ('PRS', 0);
INSERT INTO Nek130Zkt (ZktNum, ZktTge) VALUES ('PRT', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('URL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');

-- Day rules (kind NULL, 0 or below 0) and period rules (kind 1).
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'SOL', NULL, 'ERH', 1.5, NULL, NULL, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'SOL', 0, 'ERT', 1.5, NULL, NULL, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'FEH', NULL, 'ERH', 0.5, NULL, NULL, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'FEH', -1, 'ERF', 0, NULL, 300, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'URL', 1, 'PRS', 1.5, NULL, NULL, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'URL', 1, 'PRT', 1.5, NULL, NULL, NULL);
INSERT INTO Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew, EzkSgr, EzkSkl) VALUES ('K1', 'SOL', 1, 'PRS', 2.0, NULL, NULL, NULL);

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-29 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-30 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-05-01 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);

INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-29 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-30 00:00:00');

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-30 00:00:00', '2026-04-30 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-30 00:00:00', '2026-04-30 12:00:00', 30, '0');
