-- Weekly reconciliation model with settlement weeks cut at the accounting
-- periods (BsdWoa 1, BsdZfm 0) around the month end June/July 2026.
-- Accounting circle P2: pay months ending on the 2nd (AkrAzr 1, AkrTag 2), so
-- the period 3 June - 2 July ends on Thursday 2 July, and the calendar month
-- end (Tuesday 30 June) lies inside that period.
-- Clock Friday 3 July 2026 (the Monday of today's week is 29 June, today's
-- period starts on 3 July); explicit range Wednesday 24 June - Thursday 2 July.
-- Day shift TAG Monday to Friday, FREI at the weekend; bookings come 07:00 and
-- go at the times listed below (function 21 come, 30 go, code '0').

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Mona Monatsende');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('P2', 1, 2, 'Lohnmonat bis zum 2.');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvPrz, BsvHwd) VALUES ('00000001', '2026-01-01 00:00:00', 'P2', 'BWA', 100, 1);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdSoS, BsdTxt) VALUES ('BWA', 1, 0, 'SOL', 0, 'Wochenabgleich Periode');

-- Day hour limit (day evaluation, line kind 6): the day's overtime goes to MEH.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWA', 'AT', 1440, NULL, NULL, 'MEH', NULL, 0, 0, 0, 6);
-- Week hour limits (line kind 1): the band up to 40 hours onto U40, the band up to 45 hours onto U45.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWA', 'AT', 2400, NULL, NULL, 'U40', NULL, 0, 0, 0, 1);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWA', 'AT', 2700, NULL, NULL, 'U45', NULL, 0, 0, 0, 1);

-- Offsetting rule without absence account (missing time stays on FEH).
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Sta) VALUES ('VWA', 'AT', 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdTxt) VALUES ('0', 0, 0, 'Arbeit');

-- Day shift: work frame 06:00-20:00, normal window 08:00-16:00, flexi 07:00-19:00,
-- core 09:00-15:00, target 480; no break model. FREI: target 0.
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
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('U40', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('U45', NULL, NULL);

-- Day assignments and day records from 1 May to 9 August 2026 (the sums after
-- the reconciliation walk whole months and write rows on period and week
-- starts outside the evaluated range).
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT '00000001', b.BakDtm, 'P2', '4711', 'T1', '0', 'BWA', 'VWA', CASE WHEN b.BakWtg >= 6 THEN 'FREI' ELSE 'TAG' END, 'AT', 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-08-09 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT '00000001', b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-08-09 00:00:00';

-- Bookings: Mon 22 June 07:00-17:00, Tue 23 07:00-15:00, Wed 24 07:00-14:00,
-- Thu 25 and Fri 26 07:00-15:00; Mon 29 June 07:00-14:00, Tue 30 June
-- 07:00-15:20, Wed 1 July 07:00-16:30, Thu 2 July 07:00-14:30.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-22 00:00:00', '2026-06-22 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-22 00:00:00', '2026-06-22 17:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-23 00:00:00', '2026-06-23 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-23 00:00:00', '2026-06-23 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-24 00:00:00', '2026-06-24 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-24 00:00:00', '2026-06-24 14:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-25 00:00:00', '2026-06-25 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-25 00:00:00', '2026-06-25 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-26 00:00:00', '2026-06-26 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-26 00:00:00', '2026-06-26 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 14:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 15:20:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-01 00:00:00', '2026-07-01 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-01 00:00:00', '2026-07-01 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-02 00:00:00', '2026-07-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-02 00:00:00', '2026-07-02 14:30:00', 30, '0');
