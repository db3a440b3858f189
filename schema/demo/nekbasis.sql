-- Demo data of the shared schema: the client row of schema DEMO, the
-- installed product version and the text of the log-in error.

INSERT INTO Nek112Mnd (MndSch, MndKon, MndBiv, MndNum, MndSto) VALUES ('DEMO', 0, 0, '00001', '00001');
INSERT INTO Nek100Vsn (VsnPrd, VsnVer) VALUES ('4817-2050', '05.20');
INSERT INTO Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) VALUES (8, 1000, 1, 'Anmeldung an der Datenbank fehlgeschlagen');
