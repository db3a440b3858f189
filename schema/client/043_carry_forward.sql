-- Client schema: manual carry-forward values (Svt, entered by hand; it also
-- carries the manual day count of the zero-point control) and the values the
-- balance clean-up writes for the following day (Sv2). One row per person and day.

CREATE TABLE Nek320Svt (
  SvtPnr VARCHAR(8) NOT NULL,
  SvtDtm TIMESTAMP NOT NULL,
  SvtVt1 INTEGER,
  SvtVt2 INTEGER,
  SvtVt3 INTEGER,
  SvtVt4 INTEGER,
  SvtVt5 INTEGER,
  SvtVt6 INTEGER,
  SvtVt7 INTEGER,
  SvtUgl INTEGER,
  SvtUma INTEGER,
  SvtUvz INTEGER,
  SvtUjz INTEGER,
  SvtUs5 INTEGER,
  SvtUs6 INTEGER,
  SvtUs7 INTEGER,
  SvtNpk INTEGER,
  SvtUnp INTEGER,
  SvtDat TIMESTAMP,
  SvtErf VARCHAR(20),
  PRIMARY KEY (SvtPnr, SvtDtm)
);

CREATE TABLE Nek320Sv2 (
  Sv2Pnr VARCHAR(8) NOT NULL,
  Sv2Dtm TIMESTAMP NOT NULL,
  Sv2Vt1 INTEGER,
  Sv2Vt2 INTEGER,
  Sv2Vt3 INTEGER,
  Sv2Vt4 INTEGER,
  Sv2Vt5 INTEGER,
  Sv2Vt6 INTEGER,
  Sv2Vt7 INTEGER,
  Sv2Ugl INTEGER,
  Sv2Uma INTEGER,
  Sv2Uvz INTEGER,
  Sv2Ujz INTEGER,
  Sv2Us5 INTEGER,
  Sv2Us6 INTEGER,
  Sv2Us7 INTEGER,
  Sv2Dat TIMESTAMP,
  Sv2Erf VARCHAR(20),
  PRIMARY KEY (Sv2Pnr, Sv2Dtm)
);
