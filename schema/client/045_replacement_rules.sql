-- Client schema: replacement rules. A rule of a circle books its value on the
-- replacement account when the source account is posted on a day (kind 0,
-- below 0 or NULL) or when a period closes without a posting of the source
-- account (kind 1); kind 2 serves the reconciliation.
CREATE TABLE Nek130Ezk (
  EzkAkr VARCHAR(5) NOT NULL,
  EzkZkt VARCHAR(5) NOT NULL,
  EzkVtp INTEGER,
  EzkEzk VARCHAR(5) NOT NULL,
  EzkWrt NUMERIC(12,4),
  EzkAew INTEGER,
  EzkSgr INTEGER,
  EzkSkl INTEGER
);
CREATE INDEX Nek130Ezk_Akr ON Nek130Ezk (EzkAkr, EzkZkt);
