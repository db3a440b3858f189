-- Demo data of client schema DEMO: three persons with their employment, the
-- accounting circle and model, a day shift, a night shift and a free day,
-- the working-time rule, the break model, the offsetting rule, the function
-- codes and the time accounts. qel_demo adds the last weeks' day rows and
-- bookings relative to the day it runs.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Beispiel');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bernd Muster');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Clara Probe');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2000-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Day shift: frame 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, 8 hours.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvHso, AzvAzp, AzvPsm)
  VALUES ('TAG', '2000-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 240, 'A1', 'P1');
-- Night shift: frame 20:00-10:00, flexi 21:00-09:00, core 22:00-05:00, 8 hours.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvAzp)
  VALUES ('NACHT', '2000-01-01 00:00:00', 1200, 2040, 1320, 1800, 1260, 1980, 1320, 1740, 480, 'A1');
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvSol, AzvAzp)
  VALUES ('FREI', '2000-01-01 00:00:00', 0, 0, 0, 'A1');

INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpZgs) VALUES ('A1', 0, 600);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek142Psm (PsmNum, PsmAnz) VALUES ('P1', 1);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin) VALUES ('P1', 1, 720, 780, 30);

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdTxt) VALUES ('U1', 1, 1, 'URL', 'Urlaub');

INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('URL');
