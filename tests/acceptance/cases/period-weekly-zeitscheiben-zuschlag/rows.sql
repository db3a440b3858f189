-- Weekly overtime calculation of the week 8-14 June 2026 on timed overtime rows (supplement models of the week limits).
-- Client schema ACC. Rows: master data, then per person the day
-- assignments and day records of the month (plus the day after), then the
-- clock bookings (function 21 come, 30 go, code '0').

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Wera Woche');
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('M1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvPrz, BsvHwd) VALUES ('00000001', '2026-01-01 00:00:00', 'M1', 'BWZ', 100, 1);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdSoS, BsdTxt) VALUES ('BWZ', 1, 0, 'SOL', 0, 'Wochenabgleich');
-- Day hour limit: overtime is valued by supplement model DM (15:00-24:00 onto MEH), which makes timed overtime rows.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWZ', 'AT', 1440, NULL, 'DM', NULL, NULL, 0, 0, 0, 6);
-- Week hour limits (line kind 1).
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWZ', 'AT', 2400, 'WN0', 'WM0', NULL, NULL, 0, 0, 0, 1);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWZ', 'AT', 2520, 'WN1', 'WM1', NULL, NULL, 0, 0, 0, 1);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWZ', 'AT', 2700, 'WN2', 'WM2', NULL, NULL, 0, 0, 0, 1);
-- Supplement rules: DM for the day; per week line one overtime model (W0..W2) and one normal-time model (N0..N2).
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('DM', '0', '0', 'T1', 900, 1440, NULL, 0, 'MEH', NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WM0', '0', '0', 'T1', 0, 1440, 'W0', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WM1', '0', '0', 'T1', 0, 1440, 'W1', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WM2', '0', '0', 'T1', 0, 1440, 'W2', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WN0', '0', '0', 'T1', 0, 1440, 'N0', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WN1', '0', '0', 'T1', 0, 1440, 'N1', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n)
  VALUES ('WN2', '0', '0', 'T1', 0, 1440, 'N2', 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Sta) VALUES ('VWZ', 'AT', 0);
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
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('W0', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('W1', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('W2', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('N0', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('N1', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('N2', NULL, NULL);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-01 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-02 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-03 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-04 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-05 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-06 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-07 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-08 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-09 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-10 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-11 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-12 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-13 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-14 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-15 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-16 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-17 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-18 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-19 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-20 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-21 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-22 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-23 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-24 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-25 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-26 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-27 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-28 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'FREI', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-29 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-06-30 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-07-01 00:00:00', 'M1', '4711', 'T1', '0', 'BWZ', 'VWZ', 'TAG', 'AT', 0, 0);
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
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-08 00:00:00', '2026-06-08 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-08 00:00:00', '2026-06-08 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-09 00:00:00', '2026-06-09 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-09 00:00:00', '2026-06-09 13:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-10 00:00:00', '2026-06-10 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-10 00:00:00', '2026-06-10 18:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-11 00:00:00', '2026-06-11 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-11 00:00:00', '2026-06-11 17:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-12 00:00:00', '2026-06-12 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-12 00:00:00', '2026-06-12 15:00:00', 30, '0');
