-- Demo data of client schema DEMO: a few persons.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Beispiel');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bernd Muster');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Clara Probe');
