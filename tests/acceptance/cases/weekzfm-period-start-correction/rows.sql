-- Weekly reconciliation model over whole Monday-to-Sunday weeks with the
-- period-edge corrections (BsdWoa 1, BsdZfm 1), calendar-month circle K1.
-- The settlement week Monday 29 June - Sunday 5 July 2026 crosses the end of
-- June (Tuesday 30 June): the weekly overtime calculation parks the postings
-- of 29-30 June as period-type-4 postings, and the accounting-period sums of
-- July move them out of June's week and period postings into July's.
-- Clock Wednesday 8 July 2026, explicit range 29 June - 5 July.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Paul Periodenstart');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvPrz, BsvHwd) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'BWR', 100, 1);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdSoS, BsdTxt) VALUES ('BWR', 1, 1, 'SOL', 0, 'Wochenabgleich Restwoche');

-- Day hour limit (line kind 6): the day's overtime goes to MEH.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWR', 'AT', 1440, NULL, NULL, 'MEH', NULL, 0, 0, 0, 6);
-- Week hour limits (line kind 1): up to 2400 onto UEN; up to 2700 onto UEW and ZUS.
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWR', 'AT', 2400, NULL, NULL, 'UEN', NULL, 0, 0, 0, 1);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BWR', 'AT', 2700, NULL, NULL, 'UEW', 'ZUS', 0, 0, 0, 1);

INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Sta) VALUES ('VWR', 'AT', 0);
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
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UEN', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UEW', NULL, NULL);
-- ZUS is the balance account of slot 5: its parked postings are not moved at the period start.
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('ZUS', 5, NULL);

-- Day assignments and day records from 1 May to 9 August 2026.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT '00000001', b.BakDtm, 'K1', '4711', 'T1', '0', 'BWR', 'VWR', CASE WHEN b.BakWtg >= 6 THEN 'FREI' ELSE 'TAG' END, 'AT', 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-08-09 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT '00000001', b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-08-09 00:00:00';

-- Bookings: Mon 29 June 07:00-15:00, Tue 30 June 07:00-16:30, Wed 1 July
-- 07:00-14:30, Thu 2 July 07:00-16:00, Fri 3 July 07:00-15:00.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-29 00:00:00', '2026-06-29 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-30 00:00:00', '2026-06-30 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-01 00:00:00', '2026-07-01 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-01 00:00:00', '2026-07-01 14:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-02 00:00:00', '2026-07-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-02 00:00:00', '2026-07-02 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-03 00:00:00', '2026-07-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-07-03 00:00:00', '2026-07-03 15:00:00', 30, '0');
