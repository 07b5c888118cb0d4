-- Quorvel would answer Initiate with 1: a --version run that reached the host would fail.
INSERT INTO host_setting (key, value) VALUES ('initiate_result', '1');
