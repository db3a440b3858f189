-- Client schema: account transfer rules of a person's day, numbered per day
-- and period type.

CREATE TABLE Nek321Ktk (
  KtkPnr VARCHAR(8) NOT NULL,
  KtkVon TIMESTAMP NOT NULL,
  KtkZtr INTEGER NOT NULL,
  KtkLfn INTEGER NOT NULL,
  KtkStd INTEGER,
  KtkPrz INTEGER,
  KtkZkt VARCHAR(5),
  KtkKsv VARCHAR(30),
  KtkKtv VARCHAR(6),
  KtkKrv VARCHAR(4),
  KtkZkn VARCHAR(5),
  KtkKsn VARCHAR(30),
  KtkKtn VARCHAR(6),
  KtkKrn VARCHAR(4),
  KtkSta INTEGER,
  PRIMARY KEY (KtkPnr, KtkVon, KtkZtr, KtkLfn)
);
