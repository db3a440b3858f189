-- Monthly overtime calculation of June 2026 with monthly hour limits of the employment's accounting model.
-- Client schema ACC. Rows: master data, then per person the day
-- assignments and day records of the month (plus the day after), then the
-- clock bookings (function 21 come, 30 go, code '0').

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Malte Monat');
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('M1', 31, 0, 'Kalendermonat');
-- The employment's accounting model BMC carries the monthly limits; the day assignments name BMT (no monthly limits).
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvPrz, BsvHwd) VALUES ('00000001', '2026-01-01 00:00:00', 'M1', 'BMC', 100, 1);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdSoS, BsdNmv, BsdTxt) VALUES ('BMT', 5, 0, 'SOL', 0, 0, 'Monatsabgleich Tag');
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS, BsdTxt) VALUES ('BMC', 5, 0, 'SOL', 'NRM', 0, 'Monatsberechnung');
-- Day hour limits of BMT: day type AT values overtime by model DM (timed rows), AU books it on MEH (untimed rows).
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMT', 'AT', 1440, NULL, 'DM', NULL, NULL, 0, 0, 0, 6);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMT', 'AU', 1440, NULL, NULL, 'MEH', NULL, 0, 0, 0, 6);
-- Monthly hour limits of BMC (line kind 5), the same for both day types.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AT', 60, 'MN0', 'MM0', NULL, NULL, 0, 0, 0, 5);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AT', 240, 'MN1', 'MM1', 'UE2', NULL, 0, 0, 0, 5);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AT', 480, 'MN2', 'MM2', 'UE3', 'UZ3', 125, 0, 0, 5);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AU', 60, 'MN0', 'MM0', NULL, NULL, 0, 0, 0, 5);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AU', 240, 'MN1', 'MM1', 'UE2', NULL, 0, 0, 0, 5);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BMC', 'AU', 480, 'MN2', 'MM2', 'UE3', 'UZ3', 125, 0, 0, 5);
-- Supplement rules: DM for the day; per month line a normal-time model (rule account MNA..MNC) and an overtime model (rule overtime account MMJ..MML).
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('DM', '0', '0', 'T1', 900, 1440, NULL, 0, 'MEH', NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MN0', '0', '0', 'T1', 0, 1440, 'MNA', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MN1', '0', '0', 'T1', 0, 1440, 'MNB', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MN2', '0', '0', 'T1', 0, 1440, 'MNC', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MM0', '0', '0', 'T1', 0, 1440, NULL, 0, 'MMJ', NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MM1', '0', '0', 'T1', 0, 1440, NULL, 0, 'MMK', NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('MM2', '0', '0', 'T1', 0, 1440, NULL, 0, 'MML', NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('VMT', 'AT', 'ZGS', 'MZP', 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('VMT', 'AU', 'ZGS', 'MZP', 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdTxt) VALUES ('0', 0, 0, 'Arbeit');
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2026-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 'T1', 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A1', 0, 'T1', 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('SOL', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('ANW', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('IST', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('FEH', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('PAU', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('BZA', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UNB', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('NVZ', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('SNR', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('NEG', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MEH', NULL, 0);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MNA', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MNB', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MNC', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MMJ', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MMK', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MML', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('NRM', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UE2', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UE3', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UZ3', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('ZGS', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('MZP', NULL, NULL);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-01 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-02 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-03 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-04 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AU', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-05 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-06 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-07 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-08 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AU', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-09 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-10 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-11 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-12 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-13 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-14 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-15 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-16 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-17 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-18 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-19 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-20 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-21 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-22 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-23 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-24 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-25 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-26 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-27 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-28 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-29 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-30 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-07-01 00:00:00', 'M1', '4711', 'T1', '0', 'BMT', 'VMT', 'TAG', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-01 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-02 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-03 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-04 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-05 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-06 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-07 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-08 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-11 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-12 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-15 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-16 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-17 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-18 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-19 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-20 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-21 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-22 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-23 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-24 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-25 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-26 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-27 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-28 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-29 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-06-30 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-07-01 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-01 00:00:00', '2026-06-01 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-01 00:00:00', '2026-06-01 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-02 00:00:00', '2026-06-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-02 00:00:00', '2026-06-02 14:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-03 00:00:00', '2026-06-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-03 00:00:00', '2026-06-03 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-04 00:00:00', '2026-06-04 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-04 00:00:00', '2026-06-04 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-05 00:00:00', '2026-06-05 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-05 00:00:00', '2026-06-05 18:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-08 00:00:00', '2026-06-08 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-08 00:00:00', '2026-06-08 19:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-09 00:00:00', '2026-06-09 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-09 00:00:00', '2026-06-09 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-10 00:00:00', '2026-06-10 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-10 00:00:00', '2026-06-10 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-11 00:00:00', '2026-06-11 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-11 00:00:00', '2026-06-11 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-12 00:00:00', '2026-06-12 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-12 00:00:00', '2026-06-12 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-15 00:00:00', '2026-06-15 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-15 00:00:00', '2026-06-15 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-16 00:00:00', '2026-06-16 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-16 00:00:00', '2026-06-16 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-17 00:00:00', '2026-06-17 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-17 00:00:00', '2026-06-17 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-18 00:00:00', '2026-06-18 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-18 00:00:00', '2026-06-18 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-19 00:00:00', '2026-06-19 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-19 00:00:00', '2026-06-19 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-22 00:00:00', '2026-06-22 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-22 00:00:00', '2026-06-22 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-23 00:00:00', '2026-06-23 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-23 00:00:00', '2026-06-23 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-24 00:00:00', '2026-06-24 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-24 00:00:00', '2026-06-24 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-25 00:00:00', '2026-06-25 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-25 00:00:00', '2026-06-25 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-26 00:00:00', '2026-06-26 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-26 00:00:00', '2026-06-26 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 15:00:00', 30, '0');
