-- Account transfers on accounting periods (transfer rules of period type 3)
-- for person 00000001, closed with the period sums of September 2026 on
-- Wednesday 30 September. Evaluated: Tuesday 29 and Wednesday 30 September,
-- each with a come at 07:00 and a go at 17:00 (flexi +120 a day). Monday 28
-- September (not evaluated) carries flexi 1000 and bonus balance 200.
-- Rules of the period that starts on 1 September:
--   1: kind 1, 300 minutes at 50 percent from GLZ to the payout account AUS
--   2: kind 3, 91 minutes at 50 percent onto the bonus account BON
--   3: kind 2, 30 minutes at 100 percent from GLZ to BON
-- Rule of the period that starts on 1 October:
--   1: kind 2, 60 minutes at 100 percent from GLZ to BON

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Umbuchung Periode');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'B1', 1, 100);

INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('BON', 2);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('AUS');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NEG');

INSERT INTO Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) VALUES ('00000001', '2026-09-01 00:00:00', 3, 1, 300, 50, 'GLZ', '4711', 'T1', '0', 'AUS', '4711', 'T1', '0', 1);
INSERT INTO Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) VALUES ('00000001', '2026-09-01 00:00:00', 3, 2, 91, 50, 'GLZ', '4711', 'T1', '0', 'BON', '4711', 'T1', '0', 3);
INSERT INTO Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) VALUES ('00000001', '2026-09-01 00:00:00', 3, 3, 30, 100, 'GLZ', '4711', 'T1', '0', 'BON', '4711', 'T1', '0', 2);
INSERT INTO Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) VALUES ('00000001', '2026-10-01 00:00:00', 3, 1, 60, 100, 'GLZ', '4711', 'T1', '0', 'BON', '4711', 'T1', '0', 2);

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-28 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-29 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-09-30 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-10-01 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TAG', 'AT', 1, 0);

INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-09-29 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-09-30 00:00:00');

-- Monday 28 September: carried flexi 1000, bonus 200, no change.
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-09-28 00:00:00', 0, 0, 0, 0, 0, 0, 0, 1000, 200, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-09-29 00:00:00', '2026-09-29 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-09-29 00:00:00', '2026-09-29 17:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-09-30 00:00:00', '2026-09-30 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-09-30 00:00:00', '2026-09-30 17:00:00', 30, '0');
