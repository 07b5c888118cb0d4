-- Quorvel answers Initiate with 1.
INSERT INTO host_setting (key, value) VALUES ('initiate_result', '1');
