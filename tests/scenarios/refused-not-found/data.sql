-- The user's selection names a data set that does not exist.
UPDATE user_selection SET selected_no2 = 9;
