-- Capping of the flexi balance GLZ (balance number 1) whose carry-forward into
-- Monday 1 June 2026 was set by hand (Nek320Svt, 500 minutes), with a daily
-- rule (maximum 600, excess onto KDX) and an accounting-period rule (maximum
-- 300, excess onto KPX) on the same account; the accounting model corrects the
-- period edges (BsdZfm 1), so the period cappings are parked as period-type-4
-- postings dated at the next period start.
-- Calendar-month circle K1. Range Monday 1 to Wednesday 3 June, clock 4 June.
-- May is not evaluated: its closing left the carried value 300 in the period
-- row of 1 June and parked postings (period type 4) dated 1 June.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Hanna Handvortrag');

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag, AkrTxt) VALUES ('K1', 31, 0, 'Kalendermonat');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvSal, BsvPrz, BsvHwd) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 'BZ', 'S1', 100, 1);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdSoS, BsdTxt) VALUES ('BZ', 0, 1, 'SOL', 0, 'Gleitzeit Periodenrand');

-- Balance rules of set S1, both on GLZ: day rule (period 2) and accounting-period rule (period 5).
INSERT INTO Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min, Sa1Kmn, Sa1Msb, Sa1Zkb) VALUES ('S1', 'GLZ', 2, 1, 600, 'KDX', -99999, NULL, 0, NULL);
INSERT INTO Nek153Sa1 (Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min, Sa1Kmn, Sa1Msb, Sa1Zkb) VALUES ('S1', 'GLZ', 5, 1, 300, 'KPX', -99999, NULL, 0, NULL);

INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Sta) VALUES ('V1', 'AT', 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdTxt) VALUES ('0', 0, 0, 'Arbeit');

-- Day shift: work frame 06:00-20:00, flexi frame 07:00-19:00, target 480; no
-- break model; working-time rule A1 with flexi credit up to 600 (AzpZgs).
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TAG', '2026-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 'T1', 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A1', 0, 'T1', 0, 1440, 0, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpVht, AzpGmz, AzpZgs, AzpTak)
  VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);

INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('GLZ', 1, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('KDX', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('KPX', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('KUX', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('SOL', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('ANW', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('IST', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('FEH', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('PAU', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('BZA', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UNB', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('NVZ', NULL, NULL);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('SNR', NULL, NULL);

-- Day assignments and day records from 1 May to 12 July 2026.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT '00000001', b.BakDtm, 'K1', '4711', 'T1', '0', 'BZ', 'V1', CASE WHEN b.BakWtg >= 6 THEN 'FREI' ELSE 'TAG' END, 'AT', 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-07-12 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagTgs)
  SELECT '00000001', b.BakDtm, 0, 0, 0, 0, 0, 0, 0
  FROM NEKBASIS.Nek133Bak b
  WHERE b.BakDtm >= '2026-05-01 00:00:00' AND b.BakDtm <= '2026-07-12 00:00:00';

-- Sunday 31 May as May left it: carried 250, change +100 (end balance 350).
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, QelSta)
  VALUES ('00000001', 1, '2026-05-31 00:00:00', 0, 100, 0, 0, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0, 0, 0);
-- The period row of June as May's closing wrote it: carried GLZ 300 (capped at the period maximum).
INSERT INTO Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7)
  VALUES ('00000001', 3, '2026-06-01 00:00:00', 0, 0, 0, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0);
-- Parked postings (period type 4) dated 1 June, waiting to be taken over into
-- June's period postings: May's period capping on KPX (50), a parked posting
-- on the daily rule's capping account KDX (30) and one on KUX (40), an account
-- that no rule of balance slot 1 names.
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 4, '2026-06-01 00:00:00', '4711', 'T1', '0', 'KPX', 50, 0, 0, 0, 1, '2026-06-01 05:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 4, '2026-06-01 00:00:00', '4711', 'T1', '0', 'KDX', 30, 0, 0, 0, 1, '2026-06-01 05:00:00');
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta, ZkbDat) VALUES ('00000001', 4, '2026-06-01 00:00:00', '4711', 'T1', '0', 'KUX', 40, 0, 0, 0, 1, '2026-06-01 05:00:00');

-- Manual carry-forward into 1 June: GLZ (slot 1) set to 500; no other slot flagged.
INSERT INTO Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtVt2, SvtVt3, SvtVt4, SvtVt5, SvtVt6, SvtVt7, SvtUgl, SvtUma, SvtUvz, SvtUjz, SvtUs5, SvtUs6, SvtUs7, SvtNpk, SvtUnp, SvtDat, SvtErf)
  VALUES ('00000001', '2026-06-01 00:00:00', 500, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '2026-06-01 06:00:00', 'PERSONAL');

-- Bookings: Mon 1 June 07:00-18:00, Tue 2 June 07:00-16:00, Wed 3 June 07:00-17:00.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-01 00:00:00', '2026-06-01 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-01 00:00:00', '2026-06-01 18:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-02 00:00:00', '2026-06-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-02 00:00:00', '2026-06-02 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-03 00:00:00', '2026-06-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-06-03 00:00:00', '2026-06-03 17:00:00', 30, '0');
